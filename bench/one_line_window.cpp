// The yardstick of the start-up benchmark (bench/startup): a bare window of a given size showing
// one line of text in the programs' face, loaded as the programs load it.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "forms/fonts.h"

namespace {

class OneLine : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(forms::font(forms::kSansSerif, 12, true));
    p.drawText(20, 40, QStringLiteral("Динамические звенья и их временные характеристики."));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OneLine window;
  window.setFixedSize(argc > 2 ? QSize(std::atoi(argv[1]), std::atoi(argv[2])) : QSize(792, 573));
  window.show();
  return app.exec();
}
