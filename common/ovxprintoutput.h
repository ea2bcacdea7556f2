#pragma once
// Where a printout of either program goes: the printer after the print dialog, the print
// preview, or a PDF file.

namespace ovx {

enum class PrintOutput { Printer, Preview, PdfFile };

} // namespace ovx
