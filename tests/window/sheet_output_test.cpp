// The sheet leaving the screen, on a real calculator window (offscreen) with
// fake dialogs: a PDF whose text pdftotext reads back, the CSV table and the
// clipboard table, and the failures told without touching the sheet.
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

#include "window_fixture.h"
#include "controls/print/linked_print_services.h"
#include "model/line_text.h"
#include "window/calculator_menus.h"
#include "window/sheet_output.h"

namespace lz {

class SheetOutputTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    CalculatorMenus* menus() const { return window_->findChild<CalculatorMenus*>(); }
    // Writes straight into the state record, bypassing the editor; n is 1-based, so n must be at
    // least 1 and within the record's lines.
    void setLine(int n, const QString& text) { record().lines[static_cast<std::size_t>(n - 1)] = text.toStdU16String(); }

    // A reimbursement sheet of 40 lines: items, a blank line, 合计, capitals, a bill date.
    QStringList reimbursementSheet() {
        QStringList lines;
        // Item i reads, for i=5, "差旅费5：50*3=150"; 34 items, a blank line and five more lines make
        // 40.
        for (int i = 1; i <= 34; ++i) lines << QStringLiteral("差旅费%1：%2*3=%3").arg(i).arg(i * 10).arg(i * 30);
        lines << QString() << QStringLiteral("合计=18,900") << QStringLiteral("RMB18900=壹万捌仟玖佰元整")
              << QStringLiteral("RMB107000.53=壹拾万柒仟元零伍角叁分")
              << QStringLiteral("Pjr2026,1,15=贰零贰陆年零壹月壹拾伍日")
              << QStringLiteral("1/0=错误：除数不能为零");
        for (int i = 0; i < lines.size(); ++i) setLine(i + 1, lines[i]);
        return lines;
    }

    static QString pdfText(const QString& path) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // A missing tool ends the whole run at once rather than letting every text check fail one
        // by one.
        if (tool.isEmpty()) qFatal("pdftotext is missing (tools/install-deps installs poppler-utils)");
        QProcess run;
        // "-" sends the text to standard output, read below as UTF-8.
        run.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        // A timeout or a non-zero exit gives an empty string, so every following contains() check
        // fails.
        if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
        return QString::fromUtf8(run.readAllStandardOutput());
    }

    // pdftotext ends each page with a form feed, so counting them gives the pages.
    static int pageCount(const QString& text) { return static_cast<int>(text.count(u'\f')); }

private slots:
    // No scheduler answers there: no printers.
    void initTestCase() {
        // Set before any window or print service is made, so the print code finds no printers for
        // the whole run.
        qputenv("CUPS_SERVER", "127.0.0.1:9");
        usePrintServices(makeLinkedPrintServices());  // the print module's code, linked in
    }
    void init() { makeWindow(); }
    void cleanup() { window_.reset(); }

    void pdfHoldsEveryLineAsTextWithHeaderAndFooter() {
        const QStringList lines = reimbursementSheet();
        // A line longer than the page is wide wraps; nothing of it is cut.
        const QString longResult = QString(QStringLiteral("1234567890")).repeated(30);
        // A 300-digit result is wider than a page line, so it must wrap onto several printed
        // lines.
        setLine(41, QStringLiteral("长=") + longResult);
        // Empty lines inside the sheet are kept: line 120 is on a later page.
        setLine(120, QStringLiteral("备注"));
        // The path has no suffix; the file is read back as 报销.pdf, so export adds ".pdf".
        services_.savePath = dir_->filePath(QStringLiteral("报销"));
        // A copy taken before export, compared at the end to show the export leaves the sheet
        // unchanged.
        const StateRecord before = record();
        menus()->run(MenuCommand::exportPdf);
        QVERIFY2(services_.messages.empty(), qPrintable(services_.messages.empty() ? QString() : services_.messages[0].text));
        const QString text = pdfText(dir_->filePath(QStringLiteral("报销.pdf")));
        for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line));
        // Removing the newlines joins the wrapped pieces of the 300-digit result again.
        QVERIFY(QString(text).remove(u'\n').contains(longResult));
        const int pages = pageCount(text);
        QVERIFY(pages >= 2);
        // 备注 must come after the first page's footer, so it was printed on a later page and not
        // pulled up past the empty lines.
        QVERIFY(text.indexOf(QStringLiteral("备注")) > text.indexOf(QStringLiteral("第 1 页")));
        QVERIFY(text.contains(QStringLiteral("岚舟计算器")));
        QVERIFY(text.contains(QStringLiteral("第 1 页，共 %1 页").arg(pages)));
        // The last page's footer uses the total twice: with 3 pages it reads "第 3 页，共 3 页".
        QVERIFY(text.contains(QStringLiteral("第 %1 页，共 %1 页").arg(pages)));
        QVERIFY(record() == before);
    }

    void aThousandFullLinesGiveAPdfOfManyPages() {
        const auto full = [](int n) {
            // For n=7 this gives "0007：" (five characters) plus 495 of the 500 characters from 50
            // repeats, 500 in all, matching the log text.
            return QStringLiteral("%1：").arg(n, 4, 10, QLatin1Char('0')) +
                   QStringLiteral("壹贰叁肆伍陆柒捌玖拾").repeated(50).left(495);
        };
        for (int n = 1; n <= 1000; ++n) setLine(n, full(n));
        services_.savePath = dir_->filePath(QStringLiteral("full.pdf"));
        // Only the export is timed; the time is logged and never asserted.
        QElapsedTimer clock;
        clock.start();
        menus()->run(MenuCommand::exportPdf);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(services_.messages.empty());
        const QString text = pdfText(*services_.savePath);
        qInfo("1000 lines of 500 characters: %d pages in %lld ms", pageCount(text), elapsed);
        QVERIFY(pageCount(text) > 100);
        // The lines as printed, without headers and footers, joined again.
        QString body;
        // Form feeds are stripped, and header and footer lines are dropped; joining the rest
        // without newlines rebuilds each wrapped line whole.
        for (const QString& printed : text.split(u'\n')) {
            const QString piece = QString(printed).remove(u'\f');
            if (!piece.startsWith(QStringLiteral("岚舟计算器")) && !piece.startsWith(QStringLiteral("第 "))) body += piece;
        }
        for (int n = 1; n <= 1000; ++n) QVERIFY2(body.contains(full(n)), qPrintable(QString::number(n)));
    }

    void csvTableReadsBackAsTheRows() {
        // The result column drops the grouping commas: "1,234,567.5" is written as 1234567.5.
        setLine(1, QStringLiteral("1234567.5=1,234,567.5"));
        setLine(3, QStringLiteral("饭费, \"工作餐\"=12"));
        setLine(4, QStringLiteral("RMB1=壹元整"));
        services_.savePath = dir_->filePath(QStringLiteral("表"));
        menus()->run(MenuCommand::exportTable);
        QVERIFY(services_.messages.empty());
        QFile file(dir_->filePath(QStringLiteral("表.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // A header row, CRLF after every row, and each row keeps its sheet line number.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("行,算式,结果\r\n1,1234567.5,1234567.5\r\n3,\"饭费, \"\"工作餐\"\"\",12\r\n"
                                "4,RMB1,壹元整\r\n"));
    }

    void copyAsTablePutsTheRowsOnTheClipboard() {
        setLine(1, QStringLiteral("2*3=6"));
        setLine(2, QStringLiteral("说明"));
        menus()->run(MenuCommand::copyAsTable);
        // Tab-separated with LF line ends; a line with no "=" gets an empty result column.
        QCOMPARE(services_.clipboard, QStringLiteral("行\t算式\t结果\n1\t2*3\t6\n2\t说明\t\n"));
        // With a selection, its lines alone, numbered as on the sheet.
        record().selStartLine = 2, record().selStartColumn = 1;
        record().selEndLine = 2, record().selEndColumn = 3;
        menus()->run(MenuCommand::copyAsTable);
        QCOMPARE(services_.clipboard, QStringLiteral("行\t算式\t结果\n2\t说明\t\n"));
    }

    void unwritableTargetsAreToldAndTheSheetStays() {
        reimbursementSheet();
        const StateRecord before = record();
        for (const MenuCommand command : {MenuCommand::exportPdf, MenuCommand::exportTable}) {
            // Writing to /dev/full fails once data is written, and a missing folder fails at
            // opening; each command and target pair must give exactly one message.
            for (const QString& target : {QStringLiteral("/dev/full"), dir_->filePath(QStringLiteral("no folder/x.csv"))}) {
                services_.messages.clear();
                services_.savePath = target;
                menus()->run(command);
                QCOMPARE(services_.messages.size(), std::size_t(1));
                QVERIFY2(services_.messages[0].text.startsWith(QStringLiteral("无法导出")),
                         qPrintable(services_.messages[0].text));
            }
        }
        QVERIFY(record() == before);
    }

    // The print dialog's choices: the selection alone, a range of pages, a file.
    void printToFileTakesTheSelectionAndThePageRange() {
        reimbursementSheet();
        setLine(120, QStringLiteral("备注"));
        auto* output = window_->findChild<SheetOutput*>();
        QVERIFY(output);
        // A PDF-format printer makes printOn write a file that pdftotext can read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_->filePath(QStringLiteral("selection.pdf")));
        record().selStartLine = 36, record().selStartColumn = 1;
        record().selEndLine = 37, record().selEndColumn = 6;
        printer.setPrintRange(QPrinter::Selection);
        QVERIFY(output->printOn(printer));
        QString text = pdfText(printer.outputFileName());
        QVERIFY2(text.contains(QStringLiteral("合计=18,900")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("RMB18")));
        QVERIFY(!text.contains(QStringLiteral("RMB18900=")));
        QVERIFY(!text.contains(QStringLiteral("差旅费")));
        // The selection is paged on its own, so it counts as page 1 of 1.
        QVERIFY(text.contains(QStringLiteral("第 1 页，共 1 页")));

        // With the selection gone, the page range applies to the whole sheet.
        forgetSelection(record());
        printer.setPrintRange(QPrinter::PageRange);
        // Only page 2 is printed; its footer is checked without its total, and nothing from page 1
        // may appear.
        printer.setFromTo(2, 2);
        printer.setOutputFileName(dir_->filePath(QStringLiteral("page2.pdf")));
        QVERIFY(output->printOn(printer));
        text = pdfText(printer.outputFileName());
        QCOMPARE(pageCount(text), 1);
        QVERIFY(!text.contains(QStringLiteral("差旅费1：")));
        QVERIFY(text.contains(QStringLiteral("第 2 页，共")));
        QVERIFY(!text.contains(QStringLiteral("第 1 页")));
        QVERIFY(services_.messages.empty());
    }

    void printWithoutAPrinterIsTold() {
        reimbursementSheet();
        // With no scheduler reachable, print reports exactly one message instead of opening a
        // dialog.
        menus()->run(MenuCommand::print);
        QCOMPARE(services_.messages.size(), std::size_t(1));
        QVERIFY(services_.messages[0].text.startsWith(QStringLiteral("没有可用的打印机")));
    }

    // The preview paints the pages itself; nothing is sent anywhere.
    void previewShowsThePages() {
        reimbursementSheet();
        setLine(120, QStringLiteral("备注"));
        int pages = 0;
        // run() blocks in the modal preview dialog, so this zero-delay timer fires inside that
        // dialog's loop; it reads the page count and rejects the dialog so run() returns.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            QTRY_VERIFY(preview->pageCount() > 0);
            pages = preview->pageCount();
            QCOMPARE(dialog->windowTitle(), QStringLiteral("打印预览"));
            dialog->reject();
        });
        menus()->run(MenuCommand::printPreview);
        QVERIFY(pages >= 2);
        QVERIFY(services_.messages.empty());
    }

    // Run as an ordinary user: root writes into read-only folders.
    void readOnlyFolderIsTold() {
        // Root ignores the folder's permissions, so the export would succeed and the check would
        // mean nothing.
        if (::geteuid() == 0) QSKIP("root writes anywhere; sheet_output_read_only_folder runs this as a user");
        reimbursementSheet();
        const QString folder = dir_->filePath(QStringLiteral("只读"));
        QVERIFY(QDir().mkdir(folder));
        // Owner read and execute without write, so no file can be created in the folder.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        for (const MenuCommand command : {MenuCommand::exportPdf, MenuCommand::exportTable}) {
            services_.messages.clear();
            services_.savePath = folder + QStringLiteral("/单子");
            menus()->run(command);
            QCOMPARE(services_.messages.size(), std::size_t(1));
            // The message names the folder it could not write into.
            QVERIFY(services_.messages[0].text.contains(folder));
        }
        // Neither failed export leaves a partial file behind.
        QVERIFY(QDir(folder).isEmpty());
    }
};

}  // namespace lz

QTEST_MAIN(lz::SheetOutputTest)
#include "sheet_output_test.moc"
