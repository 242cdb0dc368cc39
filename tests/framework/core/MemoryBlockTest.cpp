/*
 * Covers MemoryBlock typed reads and writes in both byte orders, string fields, resizing and
 * bounds checks. A copy made by assignment shares both the bytes and the byte-order flag. MidB
 * returns a separate block that inherits the order. Every access outside the current size throws
 * OutOfBoundsException.
 */
#include "framework/core/MemoryBlock.h"
#include "framework/core/RuntimeException.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(MemoryBlock, TypedAccessInBothByteOrders) {
    MemoryBlock mb(16);
    mb.Long(0, 0x01020304);
    EXPECT_EQ(mb.Byte(0), 0x04); // little-endian by default
    mb.LittleEndian(false);
    // Read big-endian, the same four bytes come back reversed.
    EXPECT_EQ(mb.Long(0), 0x04030201);
    mb.Long(0, 0x00010000);
    EXPECT_EQ(mb.Long(0) / 65536.0, 1.0); // 16.16 fixed
    mb.Short(4, -2);
    EXPECT_EQ(mb.Short(4), -2);
    EXPECT_EQ(mb.UShort(4), 0xFFFE);
    EXPECT_EQ(mb.Byte(4), 0xFF);
    mb.ULong(0, 0xFFFFFFFFu);
    EXPECT_EQ(mb.ULong(0), 0xFFFFFFFFu);
    // The same bits read as signed give -1.
    EXPECT_EQ(mb.Long(0), -1);
    mb.DoubleValue(8, 2.125);
    EXPECT_EQ(mb.DoubleValue(8), 2.125);
    mb.SingleValue(0, 1.5f);
    EXPECT_EQ(mb.SingleValue(0), 1.5f);
    mb.Int64Value(8, -3);
    EXPECT_EQ(mb.Int64Value(8), -3);
    // -3 is written big-endian over bytes 8 to 15, so the last byte is the low one.
    EXPECT_EQ(mb.Byte(15), 0xFD);

    // Copies share bytes and byte order; MidB copies both.
    MemoryBlock part = mb.MidB(8, 8);
    EXPECT_FALSE(part.LittleEndian());
    EXPECT_EQ(part.Int64Value(0), -3);
    MemoryBlock view = mb;
    // Changing the order through a copy also changes the original, but not the MidB block.
    view.LittleEndian(true);
    EXPECT_TRUE(mb.LittleEndian());
    EXPECT_EQ(mb.Byte(8), 0xFF);
    // The bytes FF…FF FD read little-endian give 0xFDFFFFFFFFFFFFFF, which is -144115188075855873.
    EXPECT_EQ(mb.Int64Value(8), -144115188075855873); // the same bytes read the other way
    EXPECT_FALSE(part.LittleEndian());
}

TEST(MemoryBlock, TextsAndResizing) {
    MemoryBlock mb = MemoryBlock::FromString("head");
    // Growing keeps the contents and fills the new bytes with zero.
    mb.Size(12);
    EXPECT_EQ(mb.StringValue(0, 4).str(), "head");
    EXPECT_EQ(mb.Byte(11), 0);
    // CString also writes a zero terminator, so it uses bytes 4 to 6.
    mb.CString(4, "ab");
    EXPECT_EQ(mb.CString(4).str(), "ab");
    // PString writes a length byte and then the characters.
    mb.PString(7, "xyz");
    EXPECT_EQ(mb.Byte(7), 3);
    EXPECT_EQ(mb.PString(7).str(), "xyz");
    mb.Size(2);
    EXPECT_EQ(mb.ToString().str(), "he");
}

TEST(MemoryBlock, EveryAccessOutsideTheBlockRaises) {
    MemoryBlock mb(8);
    EXPECT_THROW(mb.Byte(8), OutOfBoundsException);
    EXPECT_THROW(mb.Byte(-1), OutOfBoundsException);
    // A 4-byte read at 5 would need bytes 5 to 8.
    EXPECT_THROW(mb.Long(5), OutOfBoundsException);
    EXPECT_THROW(mb.DoubleValue(1), OutOfBoundsException);
    // A huge offset is rejected rather than wrapping around inside the check.
    EXPECT_THROW(mb.Int64Value(2147483647), OutOfBoundsException);
    EXPECT_THROW(mb.StringValue(4, 5), OutOfBoundsException);
    EXPECT_THROW(mb.StringValue(4, -1), OutOfBoundsException);
    EXPECT_THROW(mb.StringValue(7, "ab"), OutOfBoundsException);
    EXPECT_THROW(mb.MidB(6, 3), OutOfBoundsException);
    EXPECT_THROW(mb.Size(-1), OutOfBoundsException);
    EXPECT_THROW(MemoryBlock::FromString("abc").CString(0), OutOfBoundsException); // no zero byte
    // The length byte 5 claims more than the two bytes that follow it.
    EXPECT_THROW(MemoryBlock::FromString("\x05"
                                         "ab")
                     .PString(0),
                 OutOfBoundsException);
    EXPECT_THROW(MemoryBlock(2).PString(1, "long"), OutOfBoundsException);
}
