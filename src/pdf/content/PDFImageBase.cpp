/*
 * Stores position and display size through the setters; format starts at 0 with no image object.
 */
#include "pdf/content/PDFImageBase.h"

PDFImageBase::PDFImageBase(fw::Double left, fw::Double top, fw::Double displayWidth,
                           fw::Double displayHeight) {
    Left(left);
    Top(top);
    DisplayWidth(displayWidth);
    DisplayHeight(displayHeight);
}
