// File New, Save and Open of the empty document, the recent-file list and
// the settings file, and the standard command line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "classlib/core/ids.h"
#include "shell_fixture.h"

namespace {

using DocumentTest = ShellTest;

// Joins a file name onto the temporary folder, so every file a test writes is removed when the
// QTemporaryDir goes out of scope.
std::string PathIn(const QTemporaryDir& dir, const char* name)
{
    return QDir(dir.path()).filePath(name).toStdString();
}

TEST_F(DocumentTest, SaveWritesAnEmptyFileAndNamesTheDocumentAfterIt)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "filter.dat");
    // The document holds nothing, so saving writes a 0-byte file, and the document title and frame
    // caption take the file name.
    ASSERT_TRUE(ActiveDocument()->DoSave(path.c_str()));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 0);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "filter.dat");
    EXPECT_EQ(Frame().GetWindowText(), Expected().name + " - filter.dat");

    // File Save of a named document writes it again without asking.
    QFile::resize(QString::fromStdString(path), 5);
    // The file was grown to 5 bytes just before, so a size of 0 afterwards can only come from this
    // command writing the file again under the name DoSave gave it.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 0);
}

TEST_F(DocumentTest, OpenReadsNothingAndGivesADefaultView)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "anything.bin");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are no document at all; because opening reads nothing, the open must still
    // succeed.
    file.write("not a document at all");
    file.close();

    CDocument* doc = App().OpenDocumentFile(path.c_str());
    Settle();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc, ActiveDocument());
    EXPECT_EQ(doc->GetTitle(), "anything.bin");
    // An opened document's view starts at zoom level 0 and scale 1.0, like one from File New.
    EXPECT_EQ(ActiveView()->m_zoomLevel, 0);
    EXPECT_EQ(ActiveView()->m_scaleX, 1.0);
    // Two children: the untitled document from start-up stays open beside the opened one.
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
}

TEST_F(DocumentTest, RecentFilesFillTheFileMenuAndTheSettingsFile)
{
    QTemporaryDir dir;
    std::vector<std::string> paths;
    // Five saves under five names add five entries. The list keeps four, so a.dat, the oldest,
    // drops off.
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}) {
        paths.push_back(PathIn(dir, name));
        ASSERT_TRUE(ActiveDocument()->DoSave(paths.back().c_str()));
    }
    // Newest first, four entries, in place of the grayed placeholder.
    const std::vector<std::string> items = ItemTexts(OpenMenu("ﾌｧｲﾙ(&F)"));
    // The list is located by its first entry rather than by position, so the items above it do not
    // matter. &1 is the newest save, e.dat (paths[4]).
    const auto first = std::find(items.begin(), items.end(), "&1 " + paths[4]);
    ASSERT_NE(first, items.end());
    EXPECT_EQ(*(first + 1), "&2 " + paths[3]);
    EXPECT_EQ(*(first + 2), "&3 " + paths[2]);
    EXPECT_EQ(*(first + 3), "&4 " + paths[1]);
    EXPECT_EQ(*(first + 4), "-");
    EXPECT_EQ(std::count(items.begin(), items.end(), "最新のﾌｧｲﾙ"), 0);

    const QString settingsPath = QString::fromStdString(App().GetProfilePath());
    EXPECT_TRUE(settingsPath.endsWith("Local AppWizard-Generated Applications/" +
                                      QString::fromStdString(Expected().name) + ".ini"))
        << settingsPath.toStdString();
    QSettings settings(settingsPath, QSettings::IniFormat);
    // File1 holds the newest entry and File4 the oldest kept. The absence of a File5 key shows
    // that a dropped entry is not left behind in the file.
    EXPECT_EQ(settings.value("Recent File List/File1").toString().toStdString(), paths[4]);
    EXPECT_EQ(settings.value("Recent File List/File4").toString().toStdString(), paths[1]);
    EXPECT_FALSE(settings.contains("Recent File List/File5"));

    // Choosing an entry opens that file.
    Command(ID_FILE_MRU_FIRST + 1);
    Settle();
    // ID_FILE_MRU_FIRST + 1 is the second entry, &2, which is d.dat.
    EXPECT_EQ(ActiveDocument()->GetTitle(), "d.dat");
}

TEST_F(DocumentTest, AnAmpersandInAFileNameIsShownNotTakenAsAnAccessKey)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "R&D.dat");
    ASSERT_TRUE(ActiveDocument()->DoSave(path.c_str()));
    const std::vector<std::string> fileItems = ItemTexts(OpenMenu("ﾌｧｲﾙ(&F)"));
    // In a menu text a single & marks the access key, so the name must appear as R&&D.dat for
    // R&D.dat to show literally. A count of 1 also checks that it is listed only once.
    EXPECT_EQ(std::count(fileItems.begin(), fileItems.end(), "&1 " + PathIn(dir, "R&&D.dat")), 1);
    const std::vector<std::string> windowItems = ItemTexts(OpenMenu("ｳｨﾝﾄﾞｳ(&W)"));
    // The Window menu's last item is the open window's title, with the same doubling.
    EXPECT_EQ(windowItems.back(), "&1 R&&D.dat");
}

TEST_F(DocumentTest, FileDialogsBelongToTheMainWindow)
{
    for (const UINT command : {ID_FILE_SAVE_AS, ID_FILE_OPEN}) {
        QWidget* owner = nullptr;
        // The handler is queued before the command because the dialog runs a modal loop inside
        // Command. The queued call fires from that loop, records the dialog's parent and closes
        // the dialog, so Command can return.
        QMetaObject::invokeMethod(qApp, [&owner] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                owner = dialog->parentWidget();
                dialog->close();
            }
        }, Qt::QueuedConnection);
        Command(command);
        // The command id is streamed with any failure, to show which of the two dialogs had the
        // wrong owner.
        EXPECT_EQ(owner, WidgetOf(&Frame())) << command;
    }
}

TEST_F(DocumentTest, AMissingRecentFileLeavesTheList)
{
    QTemporaryDir dir;
    const std::string path = PathIn(dir, "gone.dat");
    ASSERT_TRUE(ActiveDocument()->DoSave(path.c_str()));
    // The file is deleted after saving, so its entry stays in the list but names nothing.
    QFile::remove(QString::fromStdString(path));
    // The open fails with a message box; answer it.
    QMetaObject::invokeMethod(qApp, [] {
        // Closing the box from a queued call ends the modal loop that the failed open starts
        // inside Command.
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    }, Qt::QueuedConnection);
    Command(ID_FILE_MRU_FIRST);
    const std::vector<std::string>& entries = App().GetRecentFileList()->Entries();
    // The list is read after the command, and the failed open must have taken the missing path out
    // of it.
    EXPECT_EQ(std::find(entries.begin(), entries.end(), path), entries.end());
}

}  // namespace
