/*
 * Builds TrueType cmap tables byte by byte in memory, parses them with PDFTrueTypeCMap and checks
 * the glyph each character code maps to for each subtable format the parser keeps. Bytes collects
 * big-endian words, Format4 lays out a format 4 subtable from its segments, and CMap puts a record
 * directory in front of the subtable bodies with each record's offset worked out. A parsed map is
 * queried by platform and encoding through GetEncodingTable, and the returned subtable answers
 * GetGlyphIndex. Further cases cover unknown formats, truncated data, offsets past the end and
 * many records sharing one body, plus the bounds behaviour of PDFReadOnlyRAMStream.
 */
#include "pdf/document/PDFDocumentException.h"
#include "pdf/fonts/PDFTrueTypeCMap.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtable.h"
#include "pdf/fonts/PDFTrueTypeCMapSubtableType4.h"
#include "pdf/util/PDFReadOnlyRAMStream.h"
#include "pdf/util/PDFUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds big-endian cmap bytes.
struct Bytes {
    // Bytes in the order they were written; tests append raw bytes here directly when a field is a
    // single byte.
    std::vector<unsigned char> b;
    // Writes the high byte first, so a value of 0x1234 becomes 0x12 then 0x34; bits above 16 are
    // dropped.
    Bytes& u16(unsigned v) {
        b.push_back(static_cast<unsigned char>(v >> 8));
        b.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    // High 16 bits first and then the low 16, so the 32-bit value stays big-endian.
    Bytes& u32(unsigned v) { return u16(v >> 16).u16(v & 0xFFFF); }
    size_t size() const { return b.size(); }
    // The block is marked big-endian so the parser reads multi-byte fields in the same order u16
    // and u32 wrote them.
    fw::MemoryBlock Block() const {
        fw::MemoryBlock m(static_cast<fw::Integer>(b.size()));
        for (size_t i = 0; i < b.size(); ++i)
            m.Byte(static_cast<fw::Integer>(i), b[i]);
        m.LittleEndian(false);
        return m;
    }
};

// One directory entry: platform and encoding ids plus the subtable body the entry points to.
struct Record {
    unsigned platform, encoding;
    Bytes body;
};

// The directory has a 4-byte header and 8 bytes per record, so the first body starts at 4 + 8n;
// with two records and a 32-byte first body the offsets are 20 and 52. Bodies follow in record
// order, so each offset matches its body.
fw::MemoryBlock CMap(const std::vector<Record>& records) {
    Bytes t;
    t.u16(0).u16(static_cast<unsigned>(records.size()));
    unsigned offset = 4 + 8 * static_cast<unsigned>(records.size());
    for (const auto& r : records) {
        t.u16(r.platform).u16(r.encoding).u32(offset);
        offset += static_cast<unsigned>(r.body.size());
    }
    for (const auto& r : records)
        t.b.insert(t.b.end(), r.body.b.begin(), r.body.b.end());
    return t.Block();
}

// Format 4 from segments {start, end, delta, rangeOffset} and glyph words.
Bytes Format4(const std::vector<std::array<unsigned, 4>>& segs, const std::vector<unsigned>& glyphs = {}) {
    // Length is the 14-byte header, the 2-byte pad after the end codes, four words per segment and
    // one word per glyph entry: two segments and no glyphs give 16 + 16 = 32. The search fields
    // are written as zero.
    Bytes b;
    const unsigned n = static_cast<unsigned>(segs.size());
    b.u16(4)
        .u16(16 + 8 * n + 2 * static_cast<unsigned>(glyphs.size()))
        .u16(0)
        .u16(2 * n)
        .u16(0)
        .u16(0)
        .u16(0);
    for (auto& s : segs)
        b.u16(s[1]);
    b.u16(0);
    for (auto& s : segs)
        b.u16(s[0]);
    for (auto& s : segs)
        b.u16(s[2]);
    for (auto& s : segs)
        b.u16(s[3]);
    for (unsigned g : glyphs)
        b.u16(g);
    return b;
}

// A delta of 65536 - 29 acts as -29 modulo 65536, so code 32 maps to glyph 3 and 126 to 97. The
// 0xFFFF end segment with delta 1 wraps to glyph 0, and codes outside every segment, including one
// above 16 bits, give 0.
TEST(PDFCMapTest, Format4Lookups) {
    PDFTrueTypeCMap map;
    map.ParseData(CMap({{3, 1, Format4({{32, 126, 65536 - 29, 0}, {0xFFFF, 0xFFFF, 1, 0}})}}));
    auto t = map.GetEncodingTable(3, 1);
    ASSERT_TRUE(t);
    struct {
        int code, glyph;
    } cases[] = {{32, 3}, {126, 97}, {31, 0}, {127, 0}, {0xFFFF, 0}, {0x1F600, 0}};
    for (auto c : cases)
        EXPECT_EQ(t->GetGlyphIndex(c.code), c.glyph) << c.code;
    EXPECT_EQ(fw::RefCast<PDFTrueTypeCMapSubtableType4>(t)->GetGlyphCount(), 96);

    // Two segments reading glyph words: each code finds its own run.
    // Segment 0 (65-66) words at index 0-1, segment 1 (97-98) at 2-3.
    PDFTrueTypeCMap ranged;
    // A range offset counts bytes from the segment's own offset word: 6 from segment 0's word
    // passes the three offset words to glyph word 0, and 8 from segment 1's word passes two offset
    // words and then two glyph words to word 2.
    ranged.ParseData(
        CMap({{3, 1, Format4({{65, 66, 0, 6}, {97, 98, 10, 8}, {0xFFFF, 0xFFFF, 1, 0}}, {5, 6, 0, 65530})}}));
    auto r = ranged.GetEncodingTable(3, 1);
    EXPECT_EQ(r->GetGlyphIndex(65), 5);
    EXPECT_EQ(r->GetGlyphIndex(66), 6);
    EXPECT_EQ(r->GetGlyphIndex(97), 0); // glyph word 0
    EXPECT_EQ(r->GetGlyphIndex(98), 4); // 65530 + 10 mod 65536

    PDFTrueTypeCMap cut; // the last glyph word is missing
    // The offset of 4 from the only real segment's word passes two offset words to glyph word 0,
    // so 65, 66 and 67 read words 0, 1 and 2; only two words exist, and 67 comes back as 0.
    cut.ParseData(CMap({{3, 1, Format4({{65, 67, 0, 4}, {0xFFFF, 0xFFFF, 1, 0}}, {7, 8})}}));
    EXPECT_EQ(cut.GetEncodingTable(3, 1)->GetGlyphIndex(66), 8);
    EXPECT_EQ(cut.GetEncodingTable(3, 1)->GetGlyphIndex(67), 0);
}

// Format 0 holds 256 glyph bytes after a 6-byte header, here glyph 255 - code; format 6 maps 95
// codes from 32 to glyphs 100 upward; the format 12 body declares language 7 and no groups, so
// every lookup gives 0.
TEST(PDFCMapTest, Formats0And6AndKeptFormats) {
    Bytes f0;
    f0.u16(0).u16(262).u16(0);
    for (int i = 0; i < 256; ++i)
        f0.b.push_back(static_cast<unsigned char>(255 - i));
    Bytes f6;
    f6.u16(6).u16(10 + 2 * 95).u16(0).u16(32).u16(95);
    for (int i = 0; i < 95; ++i)
        f6.u16(static_cast<unsigned>(100 + i));
    Bytes f12;
    f12.u16(12).u16(0).u32(16).u32(7).u32(0);
    PDFTrueTypeCMap map;
    map.ParseData(CMap({{1, 0, f0}, {3, 1, f6}, {3, 10, f12}, {1, 0, f6}}));
    // Records 1 and 4 share platform 1, encoding 0; the format 0 answer shows the first record is
    // the one returned.
    auto t0 = map.GetEncodingTable(1, 0); // the earlier of two records
    EXPECT_EQ(t0->Format, 0);
    EXPECT_EQ(t0->GetGlyphIndex(255), 0);
    EXPECT_EQ(t0->GetGlyphIndex(0), 255);
    EXPECT_EQ(t0->GetGlyphIndex(256), 0);
    EXPECT_EQ(t0->GetGlyphIndex(-1), 0);
    auto t6 = map.GetEncodingTable(3, 1);
    EXPECT_EQ(t6->GetGlyphIndex(31), 0);
    EXPECT_EQ(t6->GetGlyphIndex(32), 100);
    EXPECT_EQ(t6->GetGlyphIndex(126), 194);
    EXPECT_EQ(t6->GetGlyphIndex(127), 0);
    auto t12 = map.GetEncodingTable(3, 10);
    EXPECT_EQ(t12->Format, 12);
    EXPECT_EQ(t12->Language, 7);
    EXPECT_EQ(t12->GetGlyphIndex(65), 0);
    // No record has platform 0, encoding 3, so the lookup is nil, as it is for a directory with no
    // records.
    EXPECT_TRUE(map.GetEncodingTable(0, 3).IsNil());

    PDFTrueTypeCMap empty;
    empty.ParseData(CMap({}));
    EXPECT_TRUE(empty.GetEncodingTable(3, 1).IsNil());
}

// A format 14 subtable is passed over, and the single table kept is the format 4 one; its one
// segment with delta 0 maps 65 to itself.
TEST(PDFCMapTest, UnknownFormatsAreSkippedWhileAUsableTableRemains) {
    Bytes f14;
    f14.u16(14).u32(10).u32(0);
    PDFTrueTypeCMap usable;
    usable.ParseData(CMap({{0, 5, f14}, {3, 1, Format4({{65, 65, 0, 0}, {0xFFFF, 0xFFFF, 1, 0}})}}));
    EXPECT_EQ(usable.GetEncodingTable(3, 1)->GetGlyphIndex(65), 65);
    EXPECT_EQ(usable.EncodingTables().size(), 1u);

    PDFTrueTypeCMap unusable;
    try {
        // With the format 14 record beside a format 4 record on platform 0, encoding 3, parsing
        // throws error 6 naming version 14.
        unusable.ParseData(CMap({{0, 5, f14}, {0, 3, Format4({{65, 65, 0, 0}})}}));
        FAIL();
    } catch (const PDFDocumentException& e) {
        EXPECT_EQ(e.ErrorNumber(), 6);
        EXPECT_EQ(e.Message().str(), "Invalid encoding subtable version 14 (int) or 0 (float).");
    }
}

TEST(PDFCMapTest, OutOfRangeDataNeverReadsOutside) {
    // A record past the end, a subtable past the end, a length past the end (cut).
    Bytes lying;
    // The header claims three records but no directory bytes follow.
    lying.u16(0).u16(3);
    EXPECT_THROW(PDFTrueTypeCMap().ParseData(lying.Block()), fw::OutOfBoundsException);
    Bytes farOffset;
    farOffset.u16(0).u16(1).u16(3).u16(1).u32(0xFFFFFFF0);
    EXPECT_THROW(PDFTrueTypeCMap().ParseData(farOffset.Block()), fw::OutOfBoundsException);
    Bytes longClaim;
    // Format 6 claiming length 5000 in a 12-byte body: the kept data is cut to the 12 bytes
    // present, and its one entry still maps 65 to glyph 9.
    longClaim.u16(6).u16(5000).u16(0).u16(65).u16(1).u16(9);
    PDFTrueTypeCMap cut;
    cut.ParseData(CMap({{3, 1, longClaim}}));
    EXPECT_EQ(cut.GetEncodingTable(3, 1)->RawData.Size(), 12);
    EXPECT_EQ(cut.GetEncodingTable(3, 1)->GetGlyphIndex(65), 9);
    Bytes bigCount;
    // An entry count of 60000 inside a 12-byte body is refused with OutOfBoundsException.
    bigCount.u16(6).u16(12).u16(0).u16(65).u16(60000).u16(9);
    EXPECT_THROW(PDFTrueTypeCMap().ParseData(CMap({{3, 1, bigCount}})), fw::OutOfBoundsException);
    // Many records naming one subtable share it.
    std::vector<Record> many(2000, Record{3, 1, Format4({{65, 65, 0, 0}})});
    Bytes t;
    // Every one of the 2000 directory entries points at offset 4 + 8 * 2000 = 16004, where the
    // single body starts, and each becomes its own entry in EncodingTables.
    t.u16(0).u16(2000);
    for (int i = 0; i < 2000; ++i)
        t.u16(3).u16(1).u32(4 + 8 * 2000);
    Bytes body = Format4({{65, 65, 0, 0}});
    t.b.insert(t.b.end(), body.b.begin(), body.b.end());
    PDFTrueTypeCMap shared;
    shared.ParseData(t.Block());
    EXPECT_EQ(shared.EncodingTables().size(), 2000u);
    EXPECT_EQ(shared.EncodingTables().back()->GetGlyphIndex(65), 65);
}

// Block bytes: 0x12 0x34 at the start and 0xFF 0xFE at offsets 8 and 9; the rest are zero.
TEST(PDFReadOnlyRAMStreamTest, ReadsWithinTheBlock) {
    fw::MemoryBlock block(10);
    block.Byte(0, 0x12);
    block.Byte(1, 0x34);
    block.Byte(8, 0xFF);
    block.Byte(9, 0xFE);
    PDFReadOnlyRAMStream s(block);
    EXPECT_EQ(s.Position, 0);
    EXPECT_EQ(s.Length(), 10);
    s.LittleEndian(false);
    EXPECT_FALSE(block.LittleEndian()); // the caller's block
    // Big-endian reads 0x12 0x34 as 0x1234; after switching to little-endian the same two bytes
    // read as 0x3412.
    EXPECT_EQ(s.ReadShort(), 0x1234);
    s.Position = 0;
    s.LittleEndian(true);
    EXPECT_EQ(s.ReadShort(), 0x3412);
    s.LittleEndian(false);
    s.Position = 8;
    // A 4-byte read with only 2 bytes left returns 0 and leaves Position at 8, so the following
    // short still reads 0xFFFE, signed as -2.
    EXPECT_EQ(s.ReadLong(), 0);
    EXPECT_EQ(s.Position, 8);
    EXPECT_EQ(s.ReadShort(), -2);
    EXPECT_TRUE(s.EndOfFile());
    s.Position = 8;
    EXPECT_EQ(s.ReadUShort(), 65534);
    s.Position = 8;
    EXPECT_EQ(s.ReadByte(), 255);
    EXPECT_EQ(s.ReadMemoryblock(0).Size(), 0);
    // Asking for 5 bytes with 1 left gives an empty block and Position stays at 9; a zero-size
    // request also gives an empty block.
    EXPECT_EQ(s.ReadMemoryblock(5).Size(), 0);
    EXPECT_EQ(s.Position, 9);
    s.Position = 15;
    EXPECT_FALSE(s.EndOfFile());
    // Past the end, reads give 0 or an empty string without moving Position, and ReadError stays
    // false.
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_EQ(s.Read(1).str(), "");
    EXPECT_EQ(s.Position, 15);
    EXPECT_FALSE(s.ReadError());
    fw::MemoryBlock d(8);
    d.DoubleValue(0, 2.0);
    PDFReadOnlyRAMStream ds(d);
    // An 8-byte double written at offset 0 reads back as 2 and moves Position by 8.
    EXPECT_EQ(ds.ReadDouble(), 2);
    EXPECT_EQ(ds.Position, 8);
}

} // namespace
