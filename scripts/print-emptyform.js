// An empty report form to fill in by hand: one page with labelled fields and lines to write on.

var form = M.createOutputPage("page");
form.createText(mm(20, 22, 190, 32), "f1", "black", F.ALIGN_LEFT, F.VALIGN_TOP, tr("Bautagesbericht Nr. ______"), false, true);

var labels = [tr("Datum"), tr("Begehung von / bis"), tr("Wetter"), tr("Temperatur / Feuchte")];
for (var i = 0; i < labels.length; ++i) {
    var top = 38 + i * 9;
    form.createText(mm(20, top, 70, top + 6), "f2", "black", F.ALIGN_LEFT, F.VALIGN_BOTTOM, labels[i], false, true);
    form.createLine(mm(70, top + 6, 190, top + 6), "black", Thin);
}

var sections = [tr("Anwesende / Baubesetzung"), tr("Bautenstand"), tr("Störungen / Mängel"), tr("Vermerke"),
                tr("Bauablauf"), tr("Baustoffe / Pläne und Dokumente")];
var y = 78;
for (var s = 0; s < sections.length; ++s) {
    form.createText(mm(20, y, 190, y + 6), "f2b", "black", F.ALIGN_LEFT, F.VALIGN_BOTTOM, sections[s], false, true);
    for (var l = 1; l <= 4; ++l)
        form.createLine(mm(20, y + 6 + l * 7, 190, y + 6 + l * 7), "grey", Thin);
    y += 6 + 4 * 7 + 4;
}
form.createText(mm(20, 268, 100, 274), "f2", "black", F.ALIGN_LEFT, F.VALIGN_TOP, tr("Unterschrift"), false, true);
form.createLine(mm(20, 267, 100, 267), "black", Thin);
