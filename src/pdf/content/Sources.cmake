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
  content/PDFPictureImage.cpp
  content/TGAPicture.cpp
  content/PDFText.cpp
  content/PDFStyleRun.cpp
  content/PDFStyledText.cpp
)

# Placed pictures are framework pictures: the library needs the GUI layer of
# the framework once the target exists.
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL target_link_libraries pdf PUBLIC fw_gui)
