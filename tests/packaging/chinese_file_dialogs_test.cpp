// The open and save dialogs the program shows, read through their widgets:
// no English word, and sizes, dates and columns in Chinese whole. Run under
// English and C locales; the program sets its own before the application
// object exists, as main does.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "controls/desktop_integration.h"
#include "controls/qt_services.h"

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace lz {
namespace {

// Words of Qt's English dialog texts, sizes and dates (lower case).
const QStringList kEnglishWords = {
    "folder", "file", "files", "drive", "shortcut", "unknown", "byte", "bytes", "name", "size",
    "type", "kind", "date", "modified", "look", "open", "save", "cancel", "back", "forward",
    "parent", "directory", "create", "new", "list", "detail", "view", "rename", "delete", "show",
    "hidden", "computer", "recent", "places", "plain", "text", "document", "am", "pm", "jan",
    "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec", "mon", "tue",
    "wed", "thu", "fri", "sat", "sun"};

struct Shown {
    QStringList texts;
    QMap<QString, QStringList> rows;  // file name -> its columns' texts
    QStringList clipped;              // columns narrower than their texts
};

void addItemViewTexts(QAbstractItemView& view, Shown& shown) {
    QAbstractItemModel& model = *view.model();
    const QModelIndex root = view.rootIndex();
    auto* tree = qobject_cast<QTreeView*>(&view);
    for (int column = 0; column < model.columnCount(root); ++column) {
        if (tree && tree->isColumnHidden(column)) continue;
        const QString header = model.headerData(column, Qt::Horizontal).toString();
        shown.texts << header;
        if (tree && tree->isVisible() && column > 0 &&
            tree->header()->sectionSize(column) < view.sizeHintForColumn(column))
            shown.clipped << header;
    }
    for (int row = 0; row < model.rowCount(root); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(root); ++column) {
            if (tree && tree->isColumnHidden(column)) continue;
            cells << model.index(row, column, root).data().toString();
        }
        shown.texts << cells;
        if (tree) shown.rows.insert(cells.value(0), cells);
    }
}

Shown shownTexts(QFileDialog& dialog) {
    Shown shown;
    shown.texts << dialog.windowTitle();
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog)) continue;
        shown.texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) shown.texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown.texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) shown.texts << combo->itemText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) addItemViewTexts(*view, shown);
    }
    for (QAction* action : dialog.findChildren<QAction*>()) shown.texts << action->text();
    return shown;
}

QStringList englishWordsIn(const QStringList& texts) {
    QStringList found;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (const QString& text : texts) {
        for (const auto& match : word.globalMatch(text)) {
            if (kEnglishWords.contains(match.captured().toLower())) found << text;
        }
    }
    found.removeDuplicates();
    return found;
}

class ChineseFileDialogs : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        QDir root(folder.path());
        ASSERT_TRUE(root.mkdir(QStringLiteral("子目录")));
        writeFile(QStringLiteral("a.txt"), QByteArray("hello\n"));
        writeFile(QStringLiteral("b.txt"), QByteArray(200000, 'x'));
    }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(kModified, QFileDevice::FileModificationTime));
    }

    // Opens the dialog the program shows, waits until the folder is listed
    // with its details, reads it and cancels it.
    Shown showDialog(bool saving) {
        Shown shown;
        bool found = false;
        QDeadlineTimer deadline(10000);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            found = dialog->findChild<QTreeView*>(QStringLiteral("treeView")) != nullptr;
            shown = shownTexts(*dialog);
            // Listed with its details, and the columns fitted to them.
            const bool ready = shown.rows.size() == 3 &&
                               !shown.rows.value(QStringLiteral("a.txt")).value(3).isEmpty() &&
                               shown.clipped.isEmpty();
            if (ready || deadline.hasExpired()) dialog->reject();
        });
        poll.start(20);
        QtServices services;
        const auto chosen =
            saving ? services.saveFileName(nullptr, QStringLiteral("保存为文本"),
                                           QStringLiteral("文本文件 (*.txt)"), folder.path())
                   : services.openFileName(nullptr, QStringLiteral("打开文本文件"),
                                           QStringLiteral("文本文件 (*.txt)"), folder.path());
        EXPECT_FALSE(chosen.has_value());
        EXPECT_TRUE(found) << "Qt's own file dialog was not shown";
        return shown;
    }

    const QDateTime kModified{QDate(2026, 3, 5), QTime(14, 7)};
    // A Chinese name, so that the path the dialog shows holds no English word.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/文本-XXXXXX")};
};

TEST_P(ChineseFileDialogs, ShowNoEnglishAndWholeChineseDetails) {
    const Shown shown = showDialog(GetParam());
    EXPECT_EQ(englishWordsIn(shown.texts), QStringList());
    EXPECT_EQ(shown.rows.value(QStringLiteral("子目录")).value(2), QStringLiteral("文件夹"));
    EXPECT_EQ(shown.rows.value(QStringLiteral("a.txt")).value(1), QStringLiteral("6 字节"));
    EXPECT_EQ(shown.rows.value(QStringLiteral("a.txt")).value(2), QStringLiteral("纯文本文档"));
    EXPECT_EQ(shown.rows.value(QStringLiteral("a.txt")).value(3), QStringLiteral("2026/3/5 14:07"));
    EXPECT_EQ(shown.clipped, QStringList());
}

// The menus, the hint line and these dialogs draw Chinese in the application
// font: its Chinese glyphs come from the Simplified Chinese face, not from a
// Japanese one that an English or C locale would otherwise pick.
TEST(ChineseGlyphs, ApplicationFontDrawsChineseFromTheSimplifiedChineseFace) {
    const QRawFont chinese = QRawFont::fromFont(QApplication::font(), QFontDatabase::SimplifiedChinese);
    EXPECT_EQ(chinese.familyName(), QStringLiteral("Noto Sans CJK SC"));
}

INSTANTIATE_TEST_SUITE_P(OpenAndSave, ChineseFileDialogs, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Save" : "Open"; });

}  // namespace
}  // namespace lz

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt keeps the dialog's column widths in its settings; a fresh folder each run.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    lz::useChineseLocale();
    QApplication app(argc, argv);
    lz::integrateWithDesktop(app, QStringLiteral(LZCALC_TRANSLATION_FOLDER));
    return RUN_ALL_TESTS();
}
