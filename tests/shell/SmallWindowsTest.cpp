/*
 * Tests the shell's small windows: About, the error list, Tips, the part picture and the assembly
 * tree. Each test opens them through the main window's menu actions or straight through the
 * registry, then checks controls by object name, along with their texts, fonts and frame geometry.
 * Geometry expectations are written in twips: a pixel size is multiplied by 15, a twip margin is
 * taken off, and the result goes back through twipsToPixels. The resize tests show which windows
 * let their main control follow the window both ways and which only let it grow.
 */
#include "ShellFixture.h"
#include "gui/GridColumns.h"
#include "shell/frmAbout.h"
#include "shell/frmErrorReport.h"
#include "shell/frmPartImage.h"
#include "shell/frmReadme.h"
#include "shell/frmTreeView.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace {
// No loader is set, so the input load that the main window asks for fails, and these windows run
// without any shop data.
class SmallWindowsTest : public ShellTest
{
protected:
    // The main window, shown at a size, with the Data Input window that it opens.
    mdifrmMain& start(QSize size = QSize(1600, 1000))
    {
        registerWindows();
        auto& main = window<mdifrmMain>();
        main.load();
        main.view()->resize(size);
        main.view()->show();
        return main;
    }
    // Returns nullptr while the main window is not loaded.
    QAction* action(const char* name) { return control<QAction>(Window::mdifrmMain, QLatin1String(name)); }
    QMdiArea* area() { return control<QMdiArea>(Window::mdifrmMain, QStringLiteral("MDIClient")); }
    // The document-area frame of a loaded child window.
    QMdiSubWindow* frame(Window w)
    {
        WindowController* c = registry.find(w);
        return c ? qobject_cast<QMdiSubWindow*>(c->outerWidget()) : nullptr;
    }
    static int pixels(double twips) { return twipsToPixels(twips); }
    void expectInsideArea(Window w)
    {
        QMdiSubWindow* f = frame(w);
        ASSERT_NE(f, nullptr);
        // A subwindow's geometry is in its viewport's coordinates, so the frame must lie within
        // the viewport's own rectangle from (0, 0).
        EXPECT_TRUE(QRect(QPoint(0, 0), area()->viewport()->size()).contains(f->geometry()))
            << windowName(w).toStdString() << " at " << f->geometry().x() << "," << f->geometry().y() << " "
            << f->width() << "x" << f->height();
    }
};

QString menuText(QString caption)
{
    // Every '&' is removed, so "&File" compares equal to "File".
    return caption.remove(QLatin1Char('&'));
}
} // namespace

TEST_F(SmallWindowsTest, AboutShowsItsTextsCentredWithAFixedBorder)
{
    // Each round unloads the main window and flushes deferred deletes, so the next start builds a
    // fresh window at the new size.
    for (const QSize size : {QSize(800, 600), QSize(1600, 1000)}) {
        start(size);
        action("mnuAbout")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmAbout));
        auto text = [this](const char* name) {
            QLabel* l = control<QLabel>(Window::frmAbout, QLatin1String(name));
            return l ? l->text() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(text("lblTitle"), QStringLiteral("Corvane"));
        EXPECT_EQ(text("lblPurpose"), QStringLiteral("A Tool for Production Planning and Analysis"));
        EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.0.0"));
        EXPECT_EQ(text("lblDescription"),
                  QStringLiteral("Corvane is a simple, powerful and low-cost  software tool for analyzing "
                                 "workflow in mixed production with respect to many factors including "
                                 "resource availability. It provides extensive what-if analysis capability "
                                 "and facilitates optimal planning in sequential production."));
        EXPECT_FALSE(text("lblDisclaimer").isEmpty());
        EXPECT_FALSE(text("lblNotice").isEmpty());
        EXPECT_NE(control<QLabel>(Window::frmAbout, QStringLiteral("picIcon")), nullptr);
        EXPECT_NE(control<QPushButton>(Window::frmAbout, QStringLiteral("cmdOK")), nullptr);

        QMdiSubWindow* f = frame(Window::frmAbout);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->windowTitle().isEmpty());
        EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // A minimum size equal to the maximum size keeps the border fixed.
        EXPECT_EQ(f->minimumSize(), f->maximumSize());
        const QSize room = area()->viewport()->size();
        // The frame is centred across the spare width and sits a quarter of the spare height from
        // the top, using integer division. Example: room 1000x700 and a 400x300 frame give x = 300
        // and y = 100.
        EXPECT_EQ(f->x(), (room.width() - f->width()) / 2);
        EXPECT_EQ(f->y(), (room.height() - f->height()) / 4);
        expectInsideArea(Window::frmAbout);
        registry.unload(Window::mdifrmMain);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SmallWindowsTest, AboutClosesOnOkEnterAndEscape)
{
    start();
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    // The menu reopens About before each key, because each key must close it on its own.
    for (Qt::Key key : keys) {
        action("mnuAbout")->trigger();
        QWidget* ok = control<QPushButton>(Window::frmAbout, QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        QTest::keyClick(ok, key);
        EXPECT_FALSE(registry.isLoaded(Window::frmAbout)) << key;
    }
    action("mnuAbout")->trigger();
    QTest::mouseClick(control<QPushButton>(Window::frmAbout, QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_FALSE(registry.isLoaded(Window::frmAbout));
}

TEST_F(SmallWindowsTest, ErrorListOpensAtItsPlaceWithTheErrors)
{
    start();
    auto& list = window<frmErrorReport>();
    list.showErrors(QStringLiteral("Errors in stage info"),
                    QStringLiteral("Row 2: no stage number\r\nRow 5"));
    auto* text = control<QPlainTextEdit>(Window::frmErrorReport, QStringLiteral("txtErrors"));
    ASSERT_NE(text, nullptr);
    // The "\r\n" passed in reads back from the editor as a single "\n".
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Row 2: no stage number\nRow 5"));
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
    EXPECT_EQ(text->font().styleHint(), QFont::Serif);
    QMdiSubWindow* f = frame(Window::frmErrorReport);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Errors in stage info"));
    // The list sits at 500 by 200 twips, in an 8000 by 8000 twip frame.
    EXPECT_EQ(f->geometry(), QRect(pixels(500), pixels(200), pixels(8000), pixels(8000)));

    // Shown without a caption of its own, it carries its design caption.
    registry.unload(Window::frmErrorReport);
    registry.show(Window::frmErrorReport);
    EXPECT_EQ(frame(Window::frmErrorReport)->windowTitle(), QStringLiteral("Errors in resource info"));
}

TEST_F(SmallWindowsTest, ASecondValidationReplacesTheOpenList)
{
    start();
    auto& list = window<frmErrorReport>();
    list.showErrors(QStringLiteral("Errors in resource info"), QStringLiteral("first errors"));
    // The open list is replaced, whatever was set on the window before.
    list.strErrors = QStringLiteral("stale");
    list.showErrors(QStringLiteral("Errors in stage info"), QStringLiteral("second errors"));
    EXPECT_EQ(control<QPlainTextEdit>(Window::frmErrorReport, QStringLiteral("txtErrors"))->toPlainText(),
              QStringLiteral("second errors"));
    EXPECT_EQ(frame(Window::frmErrorReport)->windowTitle(), QStringLiteral("Errors in stage info"));
    EXPECT_EQ(list.strErrors, QStringLiteral("second errors"));
    // Deferred deletes are flushed first, so a frame that was closed and is still waiting for
    // deletion is not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area()->subWindowList().size(), 2); // the Data Input window and one list
}

TEST_F(SmallWindowsTest, ErrorListTextFollowsOnlyATallerWindow)
{
    start();
    window<frmErrorReport>().showErrors(QStringLiteral("Errors in resource info"), QStringLiteral("errors"));
    auto* text = control<QPlainTextEdit>(Window::frmErrorReport, QStringLiteral("txtErrors"));
    QMdiSubWindow* f = frame(Window::frmErrorReport);
    // top is the box's y offset in the form, in pixels.
    const int top = text->mapTo(f->widget(), QPoint(0, 0)).y();

    f->resize(f->width(), 700);
    // Example: with top = 10, the box is 700 * 15 - 150 - 500 = 9850 twips high, converted to
    // pixels.
    EXPECT_EQ(text->height(), pixels(700 * 15 - top * 15 - 500));
    const int tall = text->height();

    // Smaller than designed: the box keeps its height and the window scrolls to it.
    f->resize(f->width(), 300);
    EXPECT_EQ(text->height(), tall);
    auto* form = qobject_cast<QScrollArea*>(f->widget());
    ASSERT_NE(form, nullptr);
    // The scroll area gets to lay itself out before its bar is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->verticalScrollBar()->isVisible());
    // The scroll range must reach the bottom of the box: its height plus its offset, less what the
    // viewport shows.
    EXPECT_GE(form->verticalScrollBar()->maximum(), tall + top - form->viewport()->height());
}

TEST_F(SmallWindowsTest, TipsShowTheSameGuideEveryTime)
{
    start();
    action("mnuReadme")->trigger();
    auto& tips = window<frmReadme>();
    ASSERT_TRUE(tips.isLoaded());
    EXPECT_FALSE(tips.isChildWindow());
    // Tips is a top-level window with no parent, not a document-area child, so frame() would not
    // find it.
    EXPECT_EQ(tips.view()->parentWidget(), nullptr);
    EXPECT_EQ(tips.view()->windowTitle(), QStringLiteral("Tips"));
    EXPECT_EQ(tips.view()->pos(), QPoint(pixels(300), pixels(300)));
    auto* text = control<QPlainTextEdit>(Window::frmReadme, QStringLiteral("txtReadme"));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 16);
    EXPECT_EQ(text->font().styleHint(), QFont::Serif);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    const QString guide = tips.strReadme;
    EXPECT_EQ(text->toPlainText(), guide);
    // The guide opens with a newline, and after that it splits on blank lines into seven
    // paragraphs and never has two blank lines in a row.
    ASSERT_TRUE(guide.startsWith(QLatin1Char('\n')));
    EXPECT_EQ(guide.mid(1).split(QStringLiteral("\n\n")).size(), 7);
    EXPECT_FALSE(guide.mid(1).contains(QStringLiteral("\n\n\n")));

    WindowGrabs grabs;
    // Two images are saved: one at the top of the guide and one scrolled to its end.
    grabs.save(tips.view(), QStringLiteral("frmReadme"));
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    grabs.save(tips.view(), QStringLiteral("frmReadme_end"));

    registry.unload(Window::frmReadme);
    action("mnuReadme")->trigger();
    // Reopening after an unload must give the same text, not a second copy appended to it.
    EXPECT_EQ(tips.strReadme, guide);
    EXPECT_EQ(control<QPlainTextEdit>(Window::frmReadme, QStringLiteral("txtReadme"))->toPlainText(), guide);
}

TEST_F(SmallWindowsTest, TipsNameMenusAndButtonsThatExist)
{
    start();
    auto& tips = window<frmReadme>();
    // The guide is filled without showing Tips, because only strReadme is read.
    tips.FillTipsText();
    QStringList menus, buttons;
    // The main window's actions include its menu entries. Each caption is stored with its '&'
    // removed.
    for (QAction* a : area()->window()->findChildren<QAction*>())
        menus << menuText(a->text());
    // Toolbar captions are compared exactly as set, with no '&' removed.
    for (QAction* a : control<QToolBar>(Window::mdifrmMain, QStringLiteral("Toolbar1"))->actions())
        buttons << a->text();
    struct Named
    {
        const char* text;
        const QStringList& where;
    };
    const Named named[] = {{"PlanByQty", menus},     {"Rt. Templates", menus}, {"Resources", menus},
                           {"Calendars", menus},     {"Compare", menus},       {"Options", menus},
                           {"Schedule", buttons},    {"Reduce WIP", buttons},  {"Resource Chart", buttons},
                           {"Gantt Chart", buttons}, {"Output", buttons},      {"Edit Work Order", buttons}};
    for (const Named& n : named) {
        const QString caption = QLatin1String(n.text);
        EXPECT_TRUE(n.where.contains(caption)) << n.text;
        // The guide must name each one in double quotes, exactly as the captions read.
        EXPECT_TRUE(tips.strReadme.contains(QLatin1Char('"') + caption + QLatin1Char('"'))) << n.text;
    }
}

// The guide says what each WIP reduction method does, by the captions the options
// window chooses them with: method 1 keeps every completion and is slow on many orders,
// method 2 is fast and orders may finish later.
TEST_F(SmallWindowsTest, TipsSayWhatEachWipReductionMethodDoes)
{
    start();
    // Shown so that the radio buttons' live captions, not copies of them, are what the guide is
    // checked against.
    registry.show(Window::frmOptions);
    auto& tips = window<frmReadme>();
    tips.FillTipsText();
    const struct
    {
        const char* control;
        const char* saysFirst;
        const char* thenSays;
    } methods[] = {{"optMethod1", "no order finishes later", "takes long on thousands of orders"},
                   {"optMethod2", "is fast", "orders may finish later"}};
    for (const auto& m : methods) {
        auto* option = control<QRadioButton>(Window::frmOptions, QLatin1String(m.control));
        ASSERT_NE(option, nullptr) << m.control;
        const QString caption = QLatin1Char('"') + option->text() + QLatin1Char('"');
        // What the method does follows one of its captions, up to the next caption.
        QStringList after;
        // Every quoted occurrence of the caption is tried, each search starting one character past
        // the last one found.
        for (qsizetype at = tips.strReadme.indexOf(caption); at >= 0;
             at = tips.strReadme.indexOf(caption, at + 1))
            after << tips.strReadme.mid(at).section(QLatin1Char('"'), 2, 2);
        ASSERT_FALSE(after.isEmpty()) << m.control;
        // Both phrases must appear in the same stretch after a single caption, not spread across
        // two.
        const bool said = std::any_of(after.begin(), after.end(), [&](const QString& about) {
            return about.contains(QLatin1String(m.saysFirst)) && about.contains(QLatin1String(m.thenSays));
        });
        EXPECT_TRUE(said) << m.control << ": " << after.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(SmallWindowsTest, TipsTextFollowsTheWindowBothWays)
{
    start();
    action("mnuReadme")->trigger();
    QWidget* view = window<frmReadme>().view();
    auto* text = control<QPlainTextEdit>(Window::frmReadme, QStringLiteral("txtReadme"));
    const QPoint at = text->mapTo(view, QPoint(0, 0));
    // Both growing and shrinking are checked, including 400x300 below the designed size. Tips
    // follows the window both ways, unlike the error list.
    for (const QSize wanted : {QSize(700, 560), QSize(400, 300), QSize(760, 580)}) {
        view->resize(wanted);
        // The margins are measured from the outer frame, so the window's border counts toward the
        // size.
        const QSize size = view->frameGeometry().size(); // the window's outer size
        // Width takes off a 300 twip margin and height takes off 700 twips, each after subtracting
        // the box's own offset.
        EXPECT_EQ(text->width(), pixels(size.width() * 15 - at.x() * 15 - 300)) << wanted.width();
        EXPECT_EQ(text->height(), pixels(size.height() * 15 - at.y() * 15 - 700)) << wanted.height();
    }
}

TEST_F(SmallWindowsTest, PartPictureShowsAPictureFile)
{
    // A 40x30 picture, so the label's pixmap can be checked against the file's own size.
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(Qt::blue);
    const QString path = folder.filePath(QStringLiteral("part.png"));
    ASSERT_TRUE(drawing.save(path));
    start();
    auto& picture = window<frmPartImage>();
    picture.PrtFileName = path;
    registry.show(Window::frmPartImage);
    EXPECT_TRUE(picture.blnFileExists);
    auto* img = control<QLabel>(Window::frmPartImage, QStringLiteral("imgPic"));
    ASSERT_NE(img, nullptr);
    // Scaled contents stretch the drawing for display, but the pixmap itself keeps the picture's
    // size.
    EXPECT_EQ(img->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(img->hasScaledContents());
    EXPECT_EQ(frame(Window::frmPartImage)->windowTitle(), QStringLiteral("Part Image"));
    expectInsideArea(Window::frmPartImage);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SmallWindowsTest, PartPictureStaysEmptyForWhatIsNoPicture)
{
    const QString text = writeProgramFile(QStringLiteral("drawing.png"), "not a picture");
    // A header that asks for far more memory than a drawing needs.
    const QString huge = writeProgramFile(QStringLiteral("huge.ppm"), "P6\n60000 60000\n255\n\x01\x02\x03");
    QDir(folder.path()).mkdir(QStringLiteral("folder.png"));
    // The cases are a text file named .png, an oversized header, a directory named .png, a missing
    // file and an empty path.
    const QString cases[] = {text, huge, folder.filePath(QStringLiteral("folder.png")),
                             folder.filePath(QStringLiteral("missing.png")), QString()};
    start();
    auto& picture = window<frmPartImage>();
    for (const QString& path : cases) {
        // Each case starts with the flag set, so the test sees the window clear it itself.
        picture.blnFileExists = true;
        // Unloading first makes each show load the window anew with the new path.
        registry.unload(Window::frmPartImage);
        picture.PrtFileName = path;
        registry.show(Window::frmPartImage);
        EXPECT_TRUE(picture.isLoaded()) << path.toStdString();
        EXPECT_FALSE(picture.blnFileExists) << path.toStdString();
        EXPECT_TRUE(control<QLabel>(Window::frmPartImage, QStringLiteral("imgPic"))->pixmap().isNull());
    }
    // None of the failures reports a message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SmallWindowsTest, PartPictureFollowsWindowsLargerThanItsThreshold)
{
    start();
    registry.show(Window::frmPartImage);
    QMdiSubWindow* f = frame(Window::frmPartImage);
    auto* img = control<QLabel>(Window::frmPartImage, QStringLiteral("imgPic"));
    const QPoint at = img->mapTo(f->widget(), QPoint(0, 0));
    f->resize(600, 500);
    // Example: at = (10, 20) gives a width of 600 * 15 - 150 - 500 = 8350 twips and a height of
    // 7500 - 300 - 700 = 6500 twips.
    EXPECT_EQ(img->size(), QSize(pixels(600 * 15 - at.x() * 15 - 500), pixels(500 * 15 - at.y() * 15 - 700)));
    // 4000 twips or less: that side keeps its size.
    const QSize before = img->size();
    // 250 pixels is 3750 twips, within the threshold, so the width stays put.
    f->resize(250, 500);
    EXPECT_EQ(img->width(), before.width());
    EXPECT_EQ(img->height(), before.height());
    // 700 pixels is 10500 twips, so the width follows again. The height of 200 pixels is 3000
    // twips, so the height stays.
    f->resize(700, 200);
    EXPECT_EQ(img->width(), pixels(700 * 15 - at.x() * 15 - 500));
    EXPECT_EQ(img->height(), before.height());
}

TEST_F(SmallWindowsTest, AssemblyTreeHasItsControlsAndCloses)
{
    start();
    // Shown with no shop loaded, so the tree starts empty and the list holds nothing to pick.
    registry.show(Window::frmTreeView);
    EXPECT_EQ(frame(Window::frmTreeView)->windowTitle(), QStringLiteral("View Assemblies"));
    EXPECT_EQ(control<QLabel>(Window::frmTreeView, QStringLiteral("lblAssembly"))->text(),
              QStringLiteral("Assembly"));
    auto* list = control<QComboBox>(Window::frmTreeView, QStringLiteral("cmbAssemblies"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    auto* tree = control<QTreeWidget>(Window::frmTreeView, QStringLiteral("tvwInfo"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    expectInsideArea(Window::frmTreeView);

    // A node whose key names no job is clicked without effect.
    auto* node = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Part")});
    node->setData(0, frmTreeView::NodeKeyRole, QStringLiteral("JOB 9"));
    // No jobs are loaded, so "JOB 9" matches none. The click must neither show a message nor fail.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    EXPECT_TRUE(ui.messages.empty());

    auto* close = control<QPushButton>(Window::frmTreeView, QStringLiteral("cmdClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("&Exit"));
    close->click();
    EXPECT_FALSE(registry.isLoaded(Window::frmTreeView));
}

TEST_F(SmallWindowsTest, ANodeKeyNamesAJobOnlyWithinTheJobCount)
{
    // The windows are only registered, not shown. The key lookup needs no view.
    registerWindows();
    state.JobCount = 3;
    // Record 0 is left unused. Jobs 1 to 3 get Row Index 11 to 13, so a result of 0 means no
    // match.
    state.JobRecords.resize(4);
    for (int k = 1; k <= 3; ++k)
        state.JobRecords[k].RowIndex = 10 + k;
    const struct
    {
        const char* key;
        int rowIndex;
    } cases[] = {{"JOB 1", 11}, {"Job_3", 13}, {"ASM-2", 12},  {"JOB 2.5", 12},
                 {"JOB 0", 0},  {"JOB 4", 0},  {"JOB -1", 0},  {"JOB", 0},
                 {"", 0},       {"JOB x2", 0}, {"JOB 1e9", 0}, {"JOB 3.6", 0}};
    const auto& tree = window<frmTreeView>();
    for (const auto& c : cases)
        EXPECT_EQ(tree.rowIndexForNodeKey(QLatin1String(c.key)), c.rowIndex) << c.key;
}
