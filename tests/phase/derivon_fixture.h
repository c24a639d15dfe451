// Driving Derivon as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "forms/numbers.h"
#include "labs/phase/program.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"

namespace derivon_test {

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  forms::Control* control = screen.control(name);
  ASSERT_NE(control, nullptr) << qPrintable(name);
  EXPECT_TRUE(control->click()) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

// "стр. N" as the page frame prints it.
inline bool showsPageNumber(const forms::Screen& screen, int page) {
  const QStringList texts = screen.printedTexts();
  for (int i = 0; i + 1 < texts.size(); ++i)
    if (texts[i] == QStringLiteral("стр.") && texts[i + 1] == forms::plainNumber(page)) return true;
  return false;
}

// Types a variant on the keypad and presses "ввод".
inline void typeVariant(derivon::Sun1v& keypad, const QString& digits) {
  for (const QChar d : digits) click(keypad, QStringLiteral("Com") + d);
  click(keypad, QStringLiteral("vvodvar"));
}

class Derivon : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override { forms::setDecimalSeparator(QChar()); }

  derivon::Modul1& mod() { return program.Modul1_; }
  forms::Screen* top() { return program.window().top(); }

  // From the title to the keypad (lab page 19) through the lab contents.
  derivon::Sun1v& openKeypad() {
    click(program.sun1(), "Cmd1");
    click(program.sunl1(), "Pict1");
    program.sun1ogl().ogl->setListIndex(4);
    click(program.sun1ogl(), "Pict1");
    return program.sun1v();
  }

  // The stand at work (lab page 20) for a variant, in its initial state.
  derivon::Sun1st& openStand(const QString& variant) {
    derivon::Sun1v& keypad = openKeypad();
    typeVariant(keypad, variant);
    click(keypad, "Pict1");
    return program.sun1st();
  }

  // The stand in description view (lab page 4): manual page 3 from the contents, then forward.
  derivon::Sun1st& openDescription() {
    click(program.sun1(), "Cmd1");
    click(program.sunl1(), "Pict1");
    program.sun1ogl().ogl->setListIndex(0);
    click(program.sun1ogl(), "Pict1");
    click(program.sunl1(), "Pict1");
    return program.sun1st();
  }

  derivon::Program program;
};

}  // namespace derivon_test
