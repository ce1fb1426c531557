/*
 * Connects the settings page and the formula page to their two models, SettingsPageModel and
 * FormulaManager, which share the settingsChanged_ flag. A user's signal goes to a model. Then
 * showSettings or showFormulas copies the model back into the controls with their signals blocked,
 * so no update loops back as another change. The enabled state of the save button mirrors the
 * shared flag. load fills both pages from the calculator's state record. saveSettings writes
 * through the calculator. closeStep asks closePanelSettings whether the panel may close. Hover
 * help for the check boxes comes from eventFilter and leaves through helpRequested.
 */
#include "panel/settings_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "controls/flat_button.h"
#include "controls/qt_font.h"
#include "dialogs/name_dialog.h"
#include "model/panel_help.h"
#include "model/panel_pages.h"
#include "model/settings_page_texts.h"
#include "panel/settings_page_layout.h"
#include "panel/formula_page.h"
#include "panel/settings_page.h"
#include "panel/settings_page_sounds.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window/program_info.h"

namespace lz {
using namespace settings_layout;

SettingsPages::SettingsPages(CalculatorWindow& calculator, Services& services, QWidget* pageParent)
    : QObject(pageParent), calculator_(calculator), services_(services) {
    // The views must exist before the connect calls below, which reach into them.
    settingsView_ = new SettingsPageView(services, pageParent);
    formulaView_ = new FormulaPageView(services, pageParent);
    // owner() is called when the dialog opens, so the dialog belongs to whichever window holds the
    // page at that moment.
    askName_ = [this](const QString& defaultText) {
        return askForName(services_, owner(), defaultText, toQString(kNameCaption), QString());
    };
    connectSettingsPage();
    connectFormulaPage();
}

SettingsPages::~SettingsPages() = default;

QWidget* SettingsPages::settingsPage() const { return settingsView_; }

QWidget* SettingsPages::formulaPage() const { return formulaView_; }

QWidget* SettingsPages::owner() const { return settingsView_->window(); }

// Every control's value is set with its signals blocked; user changes come
// only from the signals a user's action sends.
void SettingsPages::connectSettingsPage() {
    SettingsPageView* v = settingsView_;
    connect(v->decimalsBar(), &QScrollBar::valueChanged, this, [this](int position) {
        settings_.moveDecimals(position);
        showSettings();
    });
    for (int i = 0; i < kSettingBoxCount; ++i) {
        v->box(i)->installEventFilter(this);
        // clicked is sent only for a user's click, not for setChecked, so showSettings never feeds
        // a value back into the model.
        connect(v->box(i), &QCheckBox::clicked, this, [this, i](bool checked) {
            settings_.clickBox(i, checked);
            showSettings();
        });
    }
    // activated is sent only for a user's choice, even when the same item is chosen again, and its
    // sound plays after the page is updated.
    connect(v->keySounds(), &QComboBox::activated, this, [this](int index) {
        const std::u16string item = settings_.selectKeySound(index);
        showSettings();
        playKeySound(item);
    });
    // The panel's clicks may arrive while a long power reports: the model
    // then leaves the record and the font alone.
    connect(v->fontButton(), &QPushButton::clicked, this, &SettingsPages::chooseEditorFont);
    connect(v->saveButton(), &FlatButton::clicked, this, &SettingsPages::saveSettings);
    connect(v->aboutButton(), &FlatButton::clicked, this, [this] { calculator_.showAbout(); });
}

void SettingsPages::connectFormulaPage() {
    FormulaPageView* v = formulaView_;
    // showFormulas sets the current row with this list's signals blocked, so only a user's
    // selection reaches formulas_.select.
    connect(v->names(), &QListWidget::currentRowChanged, this, [this](int row) {
        formulas_.select(row);
        showFormulas();
    });
    connect(v->names(), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit typeRequested(item->text()); });
    // textEdited is not sent by setText, and only the save state is refreshed here, so the box
    // being typed in is not rewritten.
    connect(v->formulaBox(), &QLineEdit::textEdited, this, [this](const QString& t) {
        formulas_.editFormula(t.toStdU16String());
        showSaveState();
    });
    connect(v->descriptionBox(), &QLineEdit::textEdited, this, [this](const QString& t) {
        formulas_.editDescription(t.toStdU16String());
        showSaveState();
    });
    connect(v->addButton(), &FlatButton::clicked, this, &SettingsPages::askAndAdd);
    connect(v->renameButton(), &FlatButton::clicked, this, &SettingsPages::askAndRename);
    connect(v->deleteButton(), &FlatButton::clicked, this, &SettingsPages::removeFormula);
}

void SettingsPages::load() {
    const QString folder = calculator_.paths().soundFolder;
    const StateRecord& record = calculator_.state().record;
    // settings_.load returns the sound selected in the record, if there is one, and it plays
    // below.
    const auto selectedSound = settings_.load(record, keySoundItems(folder));
    formulas_.load(record.formulas);
    {
        // Blocking the signals keeps clear and addItem from reporting changes of the current index
        // while the combo is rebuilt.
        const QSignalBlocker block(settingsView_->keySounds());
        QComboBox* combo = settingsView_->keySounds();
        combo->clear();
        for (const auto& item : settings_.keySoundItems()) combo->addItem(QString::fromStdU16String(item));
    }
    // Must follow the refill, because the fit reads the combo's size hint for its new items.
    settingsView_->fitKeySounds();
    // The selection at load plays its sound once, as a user's selection would.
    if (selectedSound) playKeySound(*selectedSound);
    // Both models were loaded through the shared flag, so it is cleared here whatever those loads
    // left in it.
    settingsChanged_ = false;
    showSettings();
    showFormulas();
}

bool SettingsPages::hasUnsavedChanges() const { return settingsChanged_; }

void SettingsPages::discardChanges() {
    // Only the flag and the save button change; the pages go on showing their working values.
    settingsChanged_ = false;
    showSaveState();
}

bool SettingsPages::closeStep(bool userCanAnswer) {
    // Hover help is taken down first, so it does not stay on screen whatever the close step
    // decides.
    hideBoxHelp();
    const auto askToSave = [this] {
        return services_.message(owner(), toQString(kSaveQuestion), programName(), MessageButtons::YesNo,
                                 MessageIcon::Question) == MessageAnswer::Yes;
    };
    // closePanelSettings is given three actions in order: ask the user, save, discard.
    return closePanelSettings(settingsChanged_, userCanAnswer,
                              {askToSave, [this] { return saveSettings(); }, [this] { discardChanges(); }});
}

bool SettingsPages::saveSettings() {
    // The model takes the working formulas together with a writer, calculator_.saveState(true),
    // and reports whether the write succeeded.
    const bool saved = settings_.save(calculator_.state(), formulas_.workingFormulas(),
                                      [this] { return calculator_.saveState(true); });
    // After a failed save the page keeps its changes for another try.
    if (!saved) return false;
    showSaveState();
    // The editor view may have no editor; the redraw is skipped then.
    if (Editor* editor = calculator_.editor()->editor()) editor->redraw();
    emit calculator_.editor()->hintRequested();
    return true;
}

void SettingsPages::showSaveState() { settingsView_->saveButton()->setEnabled(settingsChanged_); }

void SettingsPages::showSettings() {
    SettingsPageView* v = settingsView_;
    {
        const QSignalBlocker block(v->decimalsBar());
        v->decimalsBar()->setValue(settings_.decimals());
    }
    v->decimalsLabel()->setText(QString::fromStdU16String(settings_.decimalsText()));
    for (int i = 0; i < kSettingBoxCount; ++i) {
        const QSignalBlocker block(v->box(i));
        v->box(i)->setChecked(settings_.box(i));
    }
    {
        const QSignalBlocker block(v->keySounds());
        v->keySounds()->setCurrentIndex(settings_.keySoundIndex());
    }
    showSaveState();
}

void SettingsPages::showFormulas() {
    FormulaPageView* v = formulaView_;
    QListWidget* list = v->names();
    {
        const QSignalBlocker block(list);
        const auto& names = formulas_.names();
        // Existing rows are reused and renamed only where their text differs. Extra rows are
        // removed from the end: a list of 5 rows and 3 names loses rows 4 and 3.
        const int count = static_cast<int>(names.size());
        for (int i = 0; i < count; ++i) {
            const QString name = QString::fromStdU16String(names[static_cast<std::size_t>(i)]);
            if (i >= list->count()) {
                list->addItem(name);
            } else if (list->item(i)->text() != name) {
                list->item(i)->setText(name);
            }
        }
        while (list->count() > count) delete list->takeItem(list->count() - 1);
        list->setCurrentRow(formulas_.selected());
        // A negative selection means nothing is chosen, so any highlight left on the list is
        // cleared as well.
        if (formulas_.selected() < 0) list->clearSelection();
    }
    const QString formula = QString::fromStdU16String(formulas_.formulaText());
    const QString description = QString::fromStdU16String(formulas_.descriptionText());
    // setText only on a difference, so that typing keeps its caret.
    // A text put in from the list shows from its start, as a long description begins.
    if (v->formulaBox()->text() != formula) {
        v->formulaBox()->setText(formula);
        v->formulaBox()->setCursorPosition(0);
    }
    if (v->descriptionBox()->text() != description) {
        v->descriptionBox()->setText(description);
        v->descriptionBox()->setCursorPosition(0);
    }
    // The text boxes and the rename and delete buttons follow whether the model allows the
    // selected formula to be edited.
    const bool editable = formulas_.editable();
    v->formulaBox()->setEnabled(editable);
    v->descriptionBox()->setEnabled(editable);
    v->renameButton()->setEnabled(editable);
    v->deleteButton()->setEnabled(editable);
    showSaveState();
}

void SettingsPages::tell(const std::optional<FormulaMessage>& message) {
    if (!message) return;
    // Error messages show the critical icon; every other kind shows none.
    const bool error = message->kind == FormulaMessage::Kind::Error;
    services_.message(owner(), QString::fromStdU16String(message->text), programName(), MessageButtons::Ok,
                      error ? MessageIcon::Critical : MessageIcon::None);
}

void SettingsPages::askAndAdd() {
    const QString answer = askName_(QString());
    // A cancelled dialog gives an empty name, which still goes to the model; the model decides
    // what to do with it.
    const auto message = formulas_.add(answer.toStdU16String());
    showFormulas();
    tell(message);
}

void SettingsPages::askAndRename() {
    // Renaming needs a selected formula, and its current name is the dialog's default text.
    if (formulas_.selected() < 0) return;
    const auto& name = formulas_.names()[static_cast<std::size_t>(formulas_.selected())];
    const QString answer = askName_(QString::fromStdU16String(name));
    const auto message = formulas_.rename(answer.toStdU16String());
    showFormulas();
    tell(message);
}

void SettingsPages::removeFormula() {
    formulas_.remove();
    showFormulas();
}

void SettingsPages::playKeySound(const std::u16string& item) {
    services_.playSound(keySoundPath(calculator_.paths().soundFolder, item));
}

void SettingsPages::chooseEditorFont() {
    EditorView* editor = calculator_.editor();
    // Turns the model's choice into a QFont for the font dialog, and the dialog's answer back into
    // a choice; a cancelled dialog gives no choice.
    const auto ask = [this](const FontChoice& shown) -> std::optional<FontChoice> {
        QFont initial;
        applyFontChoice(shown, initial);
        const std::optional<QFont> chosen = services_.chooseFont(owner(), initial);
        if (!chosen) return std::nullopt;
        return fontChoiceOf(*chosen);
    };
    const std::optional<FontChoice> font = lz::chooseEditorFont(
        calculator_.state(), fontChoiceOf(editor->font()), QFontInfo(editor->font()).family().toStdU16String(), ask);
    if (!font) return;
    // The choice is applied onto the editor's present font, so attributes the choice does not set
    // are kept.
    QFont applied = editor->font();
    applyFontChoice(*font, applied);
    editor->setFont(applied);
}

void SettingsPages::showBoxHelp(int index) {
    // Repeated mouse moves over the same box do not send the help again.
    if (helpBox_ == index) return;
    helpBox_ = index;
    const auto help = settingBoxHelp(index);
    // A box with no help text still sends its key, with empty text.
    emit helpRequested(help ? toQString(*help) : QString(), QString::fromStdU16String(settingBoxHelpKey(index)));
}

void SettingsPages::hideBoxHelp() {
    if (helpBox_ < 0) return;
    helpBox_ = -1;
    // An empty key tells the panel to hide the help.
    emit helpRequested(QString(""), QString(""));
}

bool SettingsPages::eventFilter(QObject* watched, QEvent* event) {
    int index = -1;
    // Finds the watched check box. Objects that are not boxes go straight to the base filter.
    for (int i = 0; i < kSettingBoxCount; ++i) {
        if (watched == settingsView_->box(i)) index = i;
    }
    if (index < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        // No help while a mouse button is held.
        case QEvent::Enter:
            if (QGuiApplication::mouseButtons() == Qt::NoButton) showBoxHelp(index);
            break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) showBoxHelp(index);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            // Only the box whose help is showing hides it, so a late Leave from one box does not
            // clear another box's help.
            if (helpBox_ == index) hideBoxHelp();
            break;
        default:
            break;
    }
    // The event is never consumed, so each box still gets its own mouse handling.
    return QObject::eventFilter(watched, event);
}

}  // namespace lz
