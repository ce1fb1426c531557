// A stand-in for pages 3 and 4 until their own implementation arrives: two
// empty pages, nothing to load, never any unsaved changes.
#include "panel/settings_pages.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace lz {
namespace {

const char* const kSettingsPage = "settingsPage";
const char* const kFormulaPage = "formulaPage";

QWidget* pageNamed(const QObject* pages, const char* name) {
    return qobject_cast<QWidget*>(pages->property(name).value<QObject*>());
}

}  // namespace

SettingsPages::SettingsPages(CalculatorWindow&, Services&, QWidget* pageParent) {
    setProperty(kSettingsPage, QVariant::fromValue<QObject*>(new QWidget(pageParent)));
    setProperty(kFormulaPage, QVariant::fromValue<QObject*>(new QWidget(pageParent)));
}

SettingsPages::~SettingsPages() = default;

QWidget* SettingsPages::settingsPage() const { return pageNamed(this, kSettingsPage); }
QWidget* SettingsPages::formulaPage() const { return pageNamed(this, kFormulaPage); }

void SettingsPages::load() {}
bool SettingsPages::hasUnsavedChanges() const { return false; }
void SettingsPages::closeStep() {}
void SettingsPages::discardChanges() {}

}  // namespace lz
