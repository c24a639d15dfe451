// The yardstick of the start-up benchmark (bench/startup) and of the stands' memory
// (bench/stands_at_work): a bare window of a given size showing one line of text in the programs'
// face, loaded as the programs load it. Usage: one-line-window [WIDTH HEIGHT [X Y]].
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
  if (argc > 4) window.move(std::atoi(argv[3]), std::atoi(argv[4]));
  window.show();
  return app.exec();
}
