// What every layout printout shares: fonts, colours, the page template with the project name
// above and the page numbers below, the layout of the body, and helpers for sections and
// tables. Lengths are millimetres.

createFonts();

var M = print.manager;
var F = print.flags;

M.createColor("black", [0, 0, 0]);
M.createColor("grey", [110, 110, 110]);
M.createColor("highlight", [255, 255, 0]);
M.setFlowHighlightColor("highlight");

function mm(left, top, right, bottom) {
    return [F.UNIT_MILLIMETRE, left, top, right, bottom];
}

var Thin = [F.UNIT_LOMETRIC, 2];
var Full = [F.UNIT_PERCENT, 100];

var pageTemplate = M.createPage("page");
pageTemplate.createText(mm(20, 10, 190, 16), "f3", "black", F.ALIGN_LEFT, F.VALIGN_BOTTOM, projectName(), false, true);
pageTemplate.createLine(mm(20, 17, 190, 17), "black", Thin);
pageTemplate.createLine(mm(20, 282, 190, 282), "black", Thin);
pageTemplate.createText(mm(20, 283, 190, 289), "f5", "black", F.ALIGN_RIGHT, F.VALIGN_TOP,
                        tr("Seite ${page.cur} von ${page.count}"), true, true);
M.createLayout("body", "body", "page", "main").createElement("main", "", mm(20, 21, 190, 280));

// A title line with a thin line below and a little space after it.
function sectionTitle(out, title) {
    out.createNewSpace();
    out.createSpace(F.POSITION_LEFT, Full, [F.UNIT_MILLIMETRE, 3]);
    out.createNewSpace();
    out.createText("f2b", "black", title + "\n");
    out.createLine(F.POSITION_LEFT, Full, "black", Thin);
    out.createNewSpace();
}

// A table with the column widths (percent) and a head row; rows are added by tableRow.
function table(out, widths, heads) {
    var t = out.createTable(F.POSITION_LEFT, Full);
    for (var i = 0; i < widths.length; ++i)
        t.addColumn([F.UNIT_PERCENT, widths[i]]);
    t.setCellSpacing([F.UNIT_LOMETRIC, 10, 5, 10, 5]);
    t.setDrawCellBorder(true);
    t.setBorder("grey", Thin);
    if (heads) {
        t.addRow();
        for (var h = 0; h < heads.length; ++h)
            t.createText(h, "f2b", "black", heads[h]);
    }
    return t;
}

function tableRow(t, cells) {
    t.addRow();
    for (var i = 0; i < cells.length; ++i)
        t.createText(i, "f2", "black", textOf(cells[i]));
}
