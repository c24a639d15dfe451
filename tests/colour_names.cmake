# The colour rule of CONVENTIONS.md, over the sources of every laboratory, the shell and the
# launcher: a colour is the page's RGB written inline or a name for the role it plays, never a
# name that only repeats its value (kGreen, kRed220, kBrightBlue, a QColor declared as black).
# Run by CTest:
#   cmake -DSOURCE_DIR=<the repository> -P <this file>
# It first checks itself on names it must and must not take for a value, then lists every source
# file that names a colour by its value, with the names, and fails if there is one.

set(shades "dark|light|pale|deep|bright|mid|medium|pure|soft|vivid")
set(hues "red|green|blue|black|white|yellow|cyan|magenta|grey|gray|orange|purple|violet|pink|brown|navy|olive|teal"
         "|lime|maroon|silver|gold|crimson|scarlet|azure|aqua|fuchsia|indigo|turquoise|beige|khaki|lilac|ivory")
string(JOIN "" hues ${hues})
# A name made of hues, each perhaps after shades, and perhaps a number: the whole name, lower case.
set(value_name "^((${shades})*(${hues}))+[0-9_]*$")

# The names in `text` that only repeat a colour's value: constants kName anywhere, and colours
# declared under any name (QColor black(...), const QRgb white = ...).
function(value_names text out)
  set(found)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" identifiers "${text}")
  list(REMOVE_DUPLICATES identifiers)
  foreach(id IN LISTS identifiers)
    if(id MATCHES "^k[A-Z]")
      string(SUBSTRING "${id}" 1 -1 bare)
      string(TOLOWER "${bare}" bare)
      if(bare MATCHES "${value_name}")
        list(APPEND found ${id})
      endif()
    endif()
  endforeach()
  string(REGEX MATCHALL "(QColor|QRgb)[ \t]*&?[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({=]" declarations "${text}")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^(QColor|QRgb)[ \t]*&?[ \t]+([A-Za-z_][A-Za-z0-9_]*).*$" "\\2" name "${declaration}")
    string(TOLOWER "${name}" bare)
    if(bare MATCHES "${value_name}")
      list(APPEND found ${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The rule's own cases: what must be caught, and roles and Qt's colours that must pass.
set(caught "const QColor kRed(220, 0, 0)" "run(kGreen220, x)" "kBrightBlue," "ForeColor = kLightGreen"
           "kDarkGray" "kRed_220" "static const QColor black(0, 0, 0)" "const QRgb white = 0xffffff"
           "QColor& blue = x")
set(passed "const QColor kHeading(0, 128, 0)" "design::kZeroLine" "kGround" "kGrid" "kRedBeam" "kGreenhouse"
           "const QColor face(230, 230, 200)" "ForeColor = Qt::black" "QColor(0, 0, 0)" "kDark")
foreach(snippet IN LISTS caught)
  value_names("${snippet}" names)
  if(NOT names)
    message(FATAL_ERROR "the colour check misses a colour named by its value in: ${snippet}")
  endif()
endforeach()
foreach(snippet IN LISTS passed)
  value_names("${snippet}" names)
  if(names)
    message(FATAL_ERROR "the colour check takes ${names} for a value in: ${snippet}")
  endif()
endforeach()

# The sources.
set(sources)
foreach(folder labs shell launcher)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}/labs, shell or launcher")
endif()

set(offending)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  value_names("${text}" names)
  if(names)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    string(REPLACE ";" ", " names "${names}")
    list(APPEND offending "  ${shown}: ${names}")
  endif()
endforeach()
if(offending)
  string(REPLACE ";" "\n" offending "${offending}")
  message(FATAL_ERROR "colours named by their value (name the role in the palette, or write the page's RGB inline; "
                      "CONVENTIONS.md):\n${offending}")
endif()
message(STATUS "${count} sources name their colours by role or write them inline")
