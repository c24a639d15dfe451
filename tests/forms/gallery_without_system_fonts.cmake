# The gallery rendered with no font of the system's (an empty font configuration) against the
# gallery's own pages: the programs draw with their compiled-in faces alone, so every page is the
# same. Run by CTest after the gallery:
#   cmake -DGALLERY=<render-gallery> -DPAGES=<the gallery's folder> -DOUT=<a folder> -P <this file>
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/no-fonts.conf
     "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig></fontconfig>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${OUT}/no-fonts.conf ${GALLERY} ${OUT}/pages
                RESULT_VARIABLE rendered)
if(NOT rendered EQUAL 0)
  message(FATAL_ERROR "the gallery without the system's fonts failed: ${rendered}")
endif()

file(GLOB_RECURSE pages RELATIVE ${PAGES} ${PAGES}/*.png)
file(GLOB_RECURSE without RELATIVE ${OUT}/pages ${OUT}/pages/*.png)
list(LENGTH pages count)
if(count EQUAL 0)
  message(FATAL_ERROR "no gallery pages in ${PAGES}")
endif()
set(differing)
# Compared by their digests here rather than a process a page: hundreds of processes took longer
# than the gallery itself.
foreach(page ${pages})
  set(ours "")
  if(EXISTS ${OUT}/pages/${page})
    file(SHA256 ${OUT}/pages/${page} ours)
  endif()
  file(SHA256 ${PAGES}/${page} theirs)
  if(NOT ours STREQUAL theirs)
    list(APPEND differing ${page})
  endif()
endforeach()
list(REMOVE_ITEM without ${pages})
if(differing OR without)
  message(FATAL_ERROR "pages that differ without the system's fonts: ${differing} ${without}")
endif()
message(STATUS "${count} pages the same with and without the system's fonts")
