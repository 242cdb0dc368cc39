# Page content: the classes drawn on report pages. Paths are relative to src/pdf.
list(APPEND PDF_CONTENT_SOURCES
  content/PDFContentBase.cpp
  content/PDFImageBase.cpp
  content/PDFGroup.cpp
  content/PDFTableCell.cpp
  content/PDFTableRow.cpp
  content/PDFTable.cpp
  content/PDFVectorShapeBase.cpp
  content/PDFLine.cpp
  content/PDFRectangle.cpp
  content/PDFOval.cpp
  content/TGAPicture.cpp
)
