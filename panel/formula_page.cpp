/*
 * Builds the user formula page's controls at fixed places given in twips: a single-selection name
 * list, a wrapped note, two text boxes that start disabled, and three flat buttons of which only
 * the add button starts enabled. Nothing here fills the controls or connects them.
 */
#include "panel/formula_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "controls/flat_button.h"
#include "model/settings_page_texts.h"
#include "panel/settings_page_layout.h"

namespace lz {
namespace {

using namespace settings_layout;

// The floor for the loop that shrinks the note's font.
constexpr double kSmallestNotePoints = 6;

QLabel* label(QWidget* parent, int index, std::u16string_view caption, QRect place) {
    auto* l = new QLabel(toQString(caption), parent);
    // The object name carries the index: index 3 gives "Label4_3".
    l->setObjectName(QStringLiteral("Label4_%1").arg(index));
    l->setGeometry(place);
    return l;
}

// Disabled, a box takes the grey of a button face; enabled, the window's own background.
QLineEdit* box(QWidget* parent, int index, QRect place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Text1_%1").arg(index));
    edit->setGeometry(place);
    QPalette palette = edit->palette();
    // Only the Disabled group's Base is changed, so an enabled box keeps the palette's own Base.
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
    edit->setPalette(palette);
    edit->setEnabled(false);
    return edit;
}

FlatButton* button(Services& services, QWidget* parent, const char* name, std::u16string_view caption,
                   QRect place, bool enabled) {
    auto* b = new FlatButton(toQString(caption), parent, &services);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(place);
    b->setEnabled(enabled);
    return b;
}

}  // namespace

FormulaPageView::FormulaPageView(Services& services, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame1_4"));
    resize(twipsToPixels(kPageWidth), twipsToPixels(kPageHeight));

    label(this, 0, kNamesHeading, twipsRect(135, 180, 1095, 240));
    names_ = new QListWidget(this);
    names_->setObjectName(QStringLiteral("List2"));
    names_->setGeometry(twipsRect(135, 405, 660, 2040));
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are three characters: the narrow list shows them whole, with no sideways bar.
    names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setTextElideMode(Qt::ElideNone);

    label(this, 2, kFormulaHeading, twipsRect(1080, 180, 1095, 240));
    formula_ = box(this, 1, twipsRect(855, 405, 2130, 270));
    QLabel* note = label(this, 3, kFormulaNote, twipsRect(900, 765, 2130, 780));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note fills its place; with a wide desktop font it is set a little smaller to show whole.
    QFont noteFont = note->font();
    // Each pass makes the font half a point smaller until the wrapped text fits the label's height
    // or the size is no longer above 6 points. Starting at 9 points, this takes at most six
    // passes. From 6.2 points one more pass still runs, giving 5.7. A font sized in pixels reports
    // -1 points and is left as it is.
    while (note->heightForWidth(note->width()) > note->height() && noteFont.pointSizeF() > kSmallestNotePoints) {
        noteFont.setPointSizeF(noteFont.pointSizeF() - 0.5);
        note->setFont(noteFont);
    }
    label(this, 1, kDescriptionHeading, twipsRect(1035, 1575, 1095, 240));
    description_ = box(this, 2, twipsRect(855, 1800, 2130, 270));

    // Rename and delete start disabled, so with no name chosen only adding is offered.
    add_ = button(services, this, "平钮3", kAddCaption, twipsRect(945, 2160, 555, 330), true);
    rename_ = button(services, this, "平钮5", kRenameCaption, twipsRect(1665, 2160, 555, 330), false);
    delete_ = button(services, this, "平钮4", kDeleteCaption, twipsRect(2385, 2160, 555, 330), false);
}

}  // namespace lz
