/*
 * Installs an application style that passes every standard icon through to the base style except
 * the toolbar's horizontal extension button. That one comes out as a DeferredIconEngine holding a
 * function that asks the base style for the real icon. Every drawing, size or null query on the
 * engine runs that function once, on first use, and keeps the result.
 */
#include "controls/lazy_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

#include <functional>

namespace lz {
namespace {

// An icon read on first use.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> read) : read_(std::move(read)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("lzcalc-deferred"); }
    // A clone copies the function and, when the icon was already read, the icon as well, so a copy
    // made after first use does not read again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // The first query of any kind runs read_ and caches what it returns, even a null icon, so
    // read_ runs at most once per engine.
    const QIcon& icon() {
        if (!readDone_) {
            icon_ = read_();
            readDone_ = true;
        }
        return icon_;
    }

    std::function<QIcon()> read_;
    QIcon icon_;
    bool readDone_ = false;
};

class DeferredOverflowIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
        // The engine asks baseStyle() and not this style's own standardIcon, so the deferred read
        // does not hand back another deferred engine.
        return QIcon(new DeferredIconEngine([this, which] { return baseStyle()->standardIcon(which); }));
    }
};

}  // namespace

void deferMenuBarOverflowIcon() { QApplication::setStyle(new DeferredOverflowIconStyle); }

}  // namespace lz
