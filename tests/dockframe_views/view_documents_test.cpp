// The views draw only with a document of their own program, and are made by
// their run-time class records as the document template makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classlib/gdi/metafile_dc.h"
#include "dockframe/views/dornik_view.h"
#include "dockframe/views/fembra_view.h"
#include "dockframe/views/marvek_view.h"
#include "dockframe/views/phase_view.h"
#include "dockframe/views/quistal_view.h"
#include "dockframe/views/rud_view.h"
#include "dockframe/views/salvit_view.h"
#include "dockframe/views/toruna_view.h"
#include "dockframe/views/velmor_view.h"

namespace {

// One parameter of the suite: `name` becomes the test name's suffix, and `view` and `document` are
// the class records of that program.
struct Program {
    const char* name;
    const CRuntimeClass* view;
    const CRuntimeClass* document;
};

// Creates views and documents through `CRuntimeClass::CreateObject`, as a document template would,
// and hands ownership to `unique_ptr`.
class DockViewProgramTest : public ::testing::TestWithParam<Program> {
protected:
    std::unique_ptr<CDockView> NewView() const
    {
        // The `static_cast` assumes that every record in the list creates a `CDockView`; the
        // creation test checks this through the run-time class.
        return std::unique_ptr<CDockView>(static_cast<CDockView*>(GetParam().view->CreateObject()));
    }
    std::unique_ptr<CDocument> NewDocument(const CRuntimeClass* documentClass) const
    {
        return std::unique_ptr<CDocument>(static_cast<CDocument*>(documentClass->CreateObject()));
    }
};

TEST_P(DockViewProgramTest, ClassRecordsCreateTheNamedViewAndDocument)
{
    const std::unique_ptr<CDockView> view = NewView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRuntimeClass(), GetParam().view);
    // The record must name `CView` as its direct base.
    EXPECT_EQ(GetParam().view->m_pBaseClass, RUNTIME_CLASS(CView));
    EXPECT_EQ(GetParam().view->m_wSchema, 0xFFFFu);

    const std::unique_ptr<CDocument> document = NewDocument(GetParam().document);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetRuntimeClass(), GetParam().document);
    EXPECT_EQ(GetParam().document->m_pBaseClass, RUNTIME_CLASS(CDocument));
    EXPECT_EQ(GetParam().document->m_wSchema, 0xFFFFu);
}

TEST_P(DockViewProgramTest, DrawsNothingWithoutADocument)
{
    const std::unique_ptr<CDockView> view = NewView();
    CMetaFileDC dc;
    view->OnDraw(&dc);
    // With no document attached, `OnDraw` must produce zero records.
    EXPECT_TRUE(dc.Records().empty());
}

TEST_P(DockViewProgramTest, DrawsWithItsDocumentUntilTheDocumentIsGone)
{
    // The view is declared before the inner scope so that it outlives its document; after the
    // document is destroyed, `OnDraw` must draw nothing.
    const std::unique_ptr<CDockView> view = NewView();
    {
        const std::unique_ptr<CDocument> document = NewDocument(GetParam().document);
        document->AddView(view.get());
        CMetaFileDC dc;
        view->OnDraw(&dc);
        EXPECT_FALSE(dc.Records().empty());
    }
    CMetaFileDC dc;
    view->OnDraw(&dc);
    EXPECT_TRUE(dc.Records().empty());
}

// A document of another program's class fails the debug check; a release
// build draws nothing rather than use it as the wrong class.
TEST_P(DockViewProgramTest, DocumentOfAnotherProgramIsNotDrawn)
{
    // Chooses another program's document: `DuzoVor` for every program except rud, which gets
    // `CvelmorDoc`.
    const CRuntimeClass* other =
        GetParam().document == RUNTIME_CLASS(DuzoVor) ? RUNTIME_CLASS(CvelmorDoc) : RUNTIME_CLASS(DuzoVor);
    const std::unique_ptr<CDockView> view = NewView();
    const std::unique_ptr<CDocument> document = NewDocument(other);
    document->AddView(view.get());
    CMetaFileDC dc;
    EXPECT_DEBUG_DEATH(view->OnDraw(&dc), "Assertion failed");
    // In a debug build the death runs in a child process, so this parent `dc` stays empty either
    // way.
    EXPECT_TRUE(dc.Records().empty());
}

std::string NameOf(const ::testing::TestParamInfo<Program>& info)
{
    // Test names become, for example,
    // `Programs/DockViewProgramTest.DrawsNothingWithoutADocument/rud`.
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DockViewProgramTest,
    ::testing::Values(Program{"rud", RUNTIME_CLASS(RidoZazu), RUNTIME_CLASS(DuzoVor)},
                      Program{"velmor", RUNTIME_CLASS(CvelmorView), RUNTIME_CLASS(CvelmorDoc)},
                      Program{"quistal", RUNTIME_CLASS(CquistalView), RUNTIME_CLASS(CquistalDoc)},
                      Program{"phase", RUNTIME_CLASS(DedudeRedi), RUNTIME_CLASS(RoruraRuz)},
                      Program{"dornik", RUNTIME_CLASS(CMydornikView), RUNTIME_CLASS(CMydornikDoc)},
                      Program{"fembra", RUNTIME_CLASS(CMyfembraView), RUNTIME_CLASS(CMyfembraDoc)},
                      Program{"salvit", RUNTIME_CLASS(CMysalvitView), RUNTIME_CLASS(CMysalvitDoc)},
                      Program{"toruna", RUNTIME_CLASS(CMytorunaView), RUNTIME_CLASS(CMytorunaDoc)},
                      Program{"marvek", RUNTIME_CLASS(CMymarvekView), RUNTIME_CLASS(CMymarvekDoc)}),
    NameOf);

// `GetDocument` must return null before `AddView` and the attached document afterwards. The view
// is declared second, so it is destroyed before the document.
TEST(DockView, GetDocumentReturnsTheProgramsDocument)
{
    DuzoVor document;
    RidoZazu view;
    EXPECT_EQ(view.GetDocument(), nullptr);
    document.AddView(&view);
    EXPECT_EQ(view.GetDocument(), &document);
}

}  // namespace
