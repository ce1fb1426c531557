// The least Qt Widgets program that paints a window: the floor that the
// calculator's start to its first paint is measured against.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(20, 20, QStringLiteral("计算器 1+2=3")); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(360, 273);
    window.show();
    return app.exec();
}
