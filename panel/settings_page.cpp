/*
 * Builds the settings page's controls at fixed places given in twips, each turned into pixels by
 * twipsRect. SettingsPages later fills these controls from its model and connects their signals.
 * Once the key-sound box has its items, fitKeySounds widens that box to fit them, pushes the box
 * that follows it to the right and, when needed, widens the page.
 */
#include "panel/settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "controls/flat_button.h"
#include "model/settings_page.h"
#include "model/settings_page_texts.h"
#include "panel/settings_page_layout.h"

namespace lz {
namespace {

using namespace settings_layout;

// The key-sound box's designed place is kept here because both the constructor and fitKeySounds
// start from it, so every fit is measured from the same place.
constexpr int kKeySoundLeft = 675, kKeySoundTop = 1845, kKeySoundWidth = 1185, kKeySoundHeight = 300;

struct BoxPlace {
    int left, top, width, height;
};
// Indexed by box number, in the same order as kBoxCaptions. The constructor reads entries 0 to 5,
// so both tables must have at least as many entries as boxes_.
constexpr std::array<BoxPlace, 6> kBoxPlaces = {{
    {180, 840, 1155, 255},
    {1515, 840, 1155, 255},
    {180, 1200, 1095, 240},
    {1500, 1200, 1335, 255},
    {180, 1560, 1095, 240},
    {1935, 1890, 1005, 240},
}};

}  // namespace

SettingsPageView::SettingsPageView(Services& services, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame1_3"));
    resize(twipsToPixels(kPageWidth), twipsToPixels(kPageHeight));

    decimalsLabel_ = new QLabel(this);
    decimalsLabel_->setObjectName(QStringLiteral("Label2"));
    decimalsLabel_->setGeometry(twipsRect(120, 240, 2835, 255));

    decimalsBar_ = new QScrollBar(Qt::Horizontal, this);
    decimalsBar_->setObjectName(QStringLiteral("HScroll1"));
    decimalsBar_->setGeometry(twipsRect(180, 480, 2655, 255));
    // The bar's position is the number of decimals, from 0 to kMaxDecimals; a page click jumps
    // ten.
    decimalsBar_->setRange(0, kMaxDecimals);
    decimalsBar_->setSingleStep(1);
    decimalsBar_->setPageStep(10);

    // Box i gets caption i and place i, and its object name ends in i, so index order must match
    // across kBoxCaptions, kBoxPlaces and the box numbers SettingsPages uses.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* box = new QCheckBox(toQString(kBoxCaptions[i]), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        const BoxPlace& p = kBoxPlaces[i];
        box->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
        box->setMouseTracking(true);  // moves without a button held bring hover help
        boxes_[i] = box;
    }

    keySoundLabel_ = new QLabel(toQString(kKeySoundLabel), this);
    keySoundLabel_->setObjectName(QStringLiteral("Label3"));
    keySoundLabel_->setGeometry(twipsRect(135, 1890, 540, 240));
    keySounds_ = new QComboBox(this);
    keySounds_->setObjectName(QStringLiteral("Combo1"));
    keySounds_->setGeometry(twipsRect(kKeySoundLeft, kKeySoundTop, kKeySoundWidth, kKeySoundHeight));
    // With AdjustToContents, sizeHint follows the longest item, which is the width fitKeySounds
    // reads.
    keySounds_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    fontButton_ = new QPushButton(toQString(kChooseFontCaption), this);
    fontButton_->setObjectName(QStringLiteral("Command3"));
    fontButton_->setGeometry(twipsRect(1515, 1470, 1110, 300));
    fontButton_->setFocusPolicy(Qt::NoFocus);

    save_ = new FlatButton(toQString(kSaveCaption), this, &services);
    save_->setObjectName(QStringLiteral("平钮2"));
    save_->setGeometry(twipsRect(405, 2220, 855, 255));
    // Starts disabled; SettingsPages enables it only while there are unsaved changes.
    save_->setEnabled(false);
    about_ = new FlatButton(toQString(kAboutCaption), this, &services);
    about_->setObjectName(QStringLiteral("平钮6"));
    about_->setGeometry(twipsRect(2070, 2205, 735, 240));
}

void SettingsPageView::fitKeySounds() {
    // Recomputed from the designed place on every call, so a shorter list lets the box shrink back
    // to its designed width.
    const QRect soundPlace = twipsRect(kKeySoundLeft, kKeySoundTop, kKeySoundWidth, kKeySoundHeight);
    keySounds_->setGeometry(soundPlace.x(), soundPlace.y(),
                            std::max(soundPlace.width(), keySounds_->sizeHint().width()), soundPlace.height());

    const BoxPlace& p = kBoxPlaces[boxVoice];
    const QRect voicePlace = twipsRect(p.left, p.top, p.width, p.height);
    QCheckBox* voice = boxes_[boxVoice];
    // QRect::right() is left + width - 1, so gap is the space left between the two controls as
    // designed; the moved box keeps that same space from the combo's new right edge.
    const int gap = voicePlace.left() - soundPlace.right();
    const int left = std::max(voicePlace.left(), keySounds_->geometry().right() + gap);
    // The right edge stays where it was designed unless the box's own size hint needs more room.
    // For example, a right edge of 199 with left moved to 160 gives width 40.
    const int width = std::max(voicePlace.right() + 1 - left, voice->sizeHint().width());
    voice->setGeometry(left, voicePlace.y(), width, voicePlace.height());

    // The page is never narrower than kPageWidth, and it is resized only when its width changes.
    const int pageWidth = std::max(twipsToPixels(kPageWidth), voice->geometry().right() + 1);
    if (pageWidth != this->width()) resize(pageWidth, height());
}

}  // namespace lz
