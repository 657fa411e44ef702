// The document holds nothing: save writes an empty file. (Opening any file
// and the graph the view draws are checked per program in program_table_test.)
#include <QFileInfo>
#include <QTemporaryDir>

#include "dock_fixture.h"

namespace {

using DocumentTest = DockShellTest;

TEST_F(DocumentTest, SavingWritesAnEmptyFile)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/saved.dat").toStdString();
    CDocument* doc = ActiveView()->GetDocument();
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 0);
    EXPECT_EQ(doc->GetTitle(), "saved.dat");
    EXPECT_EQ(Frame().GetWindowText(), "saved.dat - " + Expected().name);
}

}  // namespace
