/*
 * Tests CMetaFileDC, which records drawing calls and GDI object lifetimes as a list of MetaRecord
 * values. Pens and fonts get numbers from 1 in the order the recording first sees them, either
 * when they are created during the recording or when they are first selected. The dc's own default
 * objects are named by kMetaDefaultPen and kMetaDefaultFont and refuse deletion. SelectObject
 * returns the object it replaced, or nullptr when the argument has no drawing object. Creation and
 * deletion reach only the innermost live recording.
 */
#include "classlib/gdi/metafile_dc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;

namespace {

// Matches CreatePen(PS_DOT, 1, 0), the pen most tests create.
constexpr PenAttributes dottedBlack{PS_DOT, 1, 0};

TEST(MetaFileDC, RecordsDrawingCallsWithTheirArgumentsInOrder)
{
    CMetaFileDC dc;
    dc.Rectangle(100, 50, 450, 290);
    dc.MoveTo(170, 50);
    dc.LineTo(170, 290);
    dc.LineTo(170, 290);  // zero length: still a call
    dc.TextOut(30, 245, "Amplitude [dB]");
    dc.TextOut(0, 0, "グラフ");

    // Calls appear in call order with their arguments as given, including text outside ASCII.
    EXPECT_THAT(dc.Records(),
                ElementsAre(MetaRecord{MetaRectangle{100, 50, 450, 290}}, MetaRecord{MetaMoveTo{170, 50}},
                            MetaRecord{MetaLineTo{170, 290}}, MetaRecord{MetaLineTo{170, 290}},
                            MetaRecord{MetaTextOut{30, 245, "Amplitude [dB]"}}, MetaRecord{MetaTextOut{0, 0, "グラフ"}}));
}

TEST(MetaFileDC, PenIsSelectedBackAndCreatedAgainAfterDeletion)
{
    CMetaFileDC dc;
    CPen newPen;
    ASSERT_TRUE(newPen.CreatePen(PS_DOT, 1, 0));
    // A fresh dc hands back its default pen, which is solid with width 1 and colour 0.
    CPen* defaultPen = dc.SelectObject(&newPen);
    ASSERT_NE(defaultPen, nullptr);
    EXPECT_EQ(defaultPen->Attributes(), (PenAttributes{PS_SOLID, 1, 0}));
    EXPECT_EQ(dc.SelectObject(defaultPen), &newPen);
    // After deletion the handle reads 0, and MetaDeleteObject{1} is recorded.
    EXPECT_TRUE(newPen.DeleteObject());
    EXPECT_EQ(newPen.GetSafeHandle(), 0u);

    // The recreated pen is new to the recording, so it is numbered 2 rather than reusing 1.
    ASSERT_TRUE(newPen.CreatePen(PS_DOT, 1, 0));
    EXPECT_EQ(dc.SelectObject(&newPen), defaultPen);
    dc.SelectObject(defaultPen);
    newPen.DeleteObject();

    EXPECT_THAT(dc.Records(),
                ElementsAre(MetaRecord{MetaCreatePen{1, dottedBlack}}, MetaRecord{MetaSelectObject{1}},
                            MetaRecord{MetaSelectObject{kMetaDefaultPen}}, MetaRecord{MetaDeleteObject{1}},
                            MetaRecord{MetaCreatePen{2, dottedBlack}}, MetaRecord{MetaSelectObject{2}},
                            MetaRecord{MetaSelectObject{kMetaDefaultPen}}, MetaRecord{MetaDeleteObject{2}}));
}

TEST(MetaFileDC, FontCreationKeepsAllFourteenArguments)
{
    CMetaFileDC dc;
    CFont newFont;
    // Each of the fourteen arguments must reach the MetaCreateFont record unchanged, so they are
    // given values that tell most of them apart.
    ASSERT_TRUE(newFont.CreateFont(18, 0, 900, 0, 400, 1, 2, 3, 128, 4, 5, 6, 0x30, "Courie"));
    CFont* defaultFont = dc.SelectObject(&newFont);
    ASSERT_NE(defaultFont, nullptr);
    EXPECT_EQ(dc.SelectObject(defaultFont), &newFont);
    newFont.DeleteObject();
    // This font is created but never selected or deleted here, so only its creation appears, as
    // number 2.
    ASSERT_TRUE(newFont.CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x10, "ＭＳ Ｐゴシック"));

    const FontAttributes courie{18, 0, 900, 0, 400, 1, 2, 3, 128, 4, 5, 6, 0x30, "Courie"};
    const FontAttributes gothic{-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x10, "ＭＳ Ｐゴシック"};
    EXPECT_THAT(dc.Records(),
                ElementsAre(MetaRecord{MetaCreateFont{1, courie}}, MetaRecord{MetaSelectObject{1}},
                            MetaRecord{MetaSelectObject{kMetaDefaultFont}}, MetaRecord{MetaDeleteObject{1}},
                            MetaRecord{MetaCreateFont{2, gothic}}));
}

TEST(MetaFileDC, ObjectWithoutDrawingObjectIsNotSelected)
{
    CMetaFileDC dc;
    CPen neverCreated;
    CFont deleted;
    deleted.CreateFont(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Roman");
    deleted.DeleteObject();

    // A pen never created, a deleted font and a null pointer each give nullptr and record nothing.
    EXPECT_EQ(dc.SelectObject(&neverCreated), nullptr);
    EXPECT_EQ(dc.SelectObject(&deleted), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);

    // The default pen is still the current one.
    CPen pen;
    pen.CreatePen(PS_DOT, 1, 0);
    // Getting the default pen back shows that the refused selections above left it current.
    EXPECT_EQ(dc.SelectObject(&pen)->Attributes(), (PenAttributes{PS_SOLID, 1, 0}));
}

TEST(GdiObject, CreationNeedsDeletionFirstAndDeletionNeedsADrawingObject)
{
    CPen pen;
    // Deleting fails while there is no drawing object.
    EXPECT_FALSE(pen.DeleteObject());
    ASSERT_TRUE(pen.CreatePen(PS_DOT, 1, 0));
    const HGDIOBJ first = pen.GetSafeHandle();
    // A second CreatePen without DeleteObject first fails and keeps the first handle and
    // attributes.
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 3, 0xFF));
    EXPECT_EQ(pen.GetSafeHandle(), first);
    EXPECT_EQ(pen.Attributes(), dottedBlack);
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_FALSE(pen.DeleteObject());
    ASSERT_TRUE(pen.CreatePen(PS_DOT, 1, 0));
    // Creating again after deletion yields a different handle.
    EXPECT_NE(pen.GetSafeHandle(), first);
}

TEST(MetaFileDC, DefaultObjectsCannotBeDeleted)
{
    CMetaFileDC dc;
    CPen pen;
    pen.CreatePen(PS_DOT, 1, 0);
    CPen* defaultPen = dc.SelectObject(&pen);
    // The default pen refuses deletion, so no MetaDeleteObject is recorded for it.
    EXPECT_FALSE(defaultPen->DeleteObject());
    EXPECT_EQ(dc.SelectObject(defaultPen), &pen);
    EXPECT_THAT(dc.Records(), ElementsAre(MetaRecord{MetaCreatePen{1, dottedBlack}}, MetaRecord{MetaSelectObject{1}},
                                          MetaRecord{MetaSelectObject{kMetaDefaultPen}}));
}

TEST(MetaFileDC, ObjectCreatedBeforeTheRecordingIsRecordedAtItsFirstSelection)
{
    // Both pens exist before the recording starts. Only the selected one is numbered, and its
    // MetaCreatePen is recorded at its first selection.
    CPen earlier;
    earlier.CreatePen(PS_DOT, 1, 0);
    CPen unused;
    unused.CreatePen(PS_SOLID, 2, 0);

    CMetaFileDC dc;
    CPen* defaultPen = dc.SelectObject(&earlier);
    dc.SelectObject(defaultPen);
    // Selecting it again reuses number 1 without another creation record.
    dc.SelectObject(&earlier);
    earlier.DeleteObject();
    unused.DeleteObject();  // never seen by the recording

    EXPECT_THAT(dc.Records(), ElementsAre(MetaRecord{MetaCreatePen{1, dottedBlack}}, MetaRecord{MetaSelectObject{1}},
                                          MetaRecord{MetaSelectObject{kMetaDefaultPen}},
                                          MetaRecord{MetaSelectObject{1}}, MetaRecord{MetaDeleteObject{1}}));
}

TEST(MetaFileDC, InnermostRecordingSeesCreationAndDeletion)
{
    CMetaFileDC outer;
    {
        // While the inner recording lives, the outer one sees neither this pen's creation nor its
        // deletion, so the next pen is still number 1 in the outer recording.
        CMetaFileDC inner;
        CPen pen;
        pen.CreatePen(PS_DOT, 1, 0);
        pen.DeleteObject();
        EXPECT_THAT(inner.Records(),
                    ElementsAre(MetaRecord{MetaCreatePen{1, dottedBlack}}, MetaRecord{MetaDeleteObject{1}}));
    }
    CPen pen;
    pen.CreatePen(PS_DOT, 1, 0);
    EXPECT_THAT(outer.Records(), ElementsAre(MetaRecord{MetaCreatePen{1, dottedBlack}}));
}

TEST(MetaFileDC, DestroyingACreatedObjectDeletesIt)
{
    CMetaFileDC dc;
    {
        CFont font;
        font.CreateFont(18, 0, 900, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x30, "Courie");
    }
    // Two records: the creation, then the deletion done by the font's destructor when its block
    // ends.
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_EQ(dc.Records()[1], MetaRecord{MetaDeleteObject{1}});
}

}  // namespace
