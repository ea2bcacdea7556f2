// Helpers of every script run: text conversions, the diary's reports, photos and companies,
// and the photo album that the album layouts build.

// Marks a text that reaches tr() later, through a variable, for the translation catalogues;
// returns it unchanged.
function QT_TR_NOOP(text) {
    return text;
}

function textOf(value) {
    return value === null || value === undefined ? "" : String(value);
}

function trimmed(value) {
    return textOf(value).replace(/^\s+|\s+$/g, "");
}

function htmlEscape(value) {
    return textOf(value).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/\n/g, "<br>");
}

// "2024-03-05" as the program shows dates ("05.03.2024" in German); other texts as they are.
function dateText(iso) {
    var m = /^(\d{4})-(\d{2})-(\d{2})/.exec(textOf(iso));
    if (m && typeof shortDate === "function")
        return shortDate(m[0]);
    return m ? m[3] + "." + m[2] + "." + m[1] : textOf(iso);
}

// "07:30:00" as "07:30".
function timeText(iso) {
    var m = /^(\d{2}):(\d{2})/.exec(textOf(iso));
    return m ? m[1] + ":" + m[2] : textOf(iso);
}

// Calls fn(row) for every row of a script model.
function forEachRow(model, fn) {
    if (!model)
        return;
    var count = model.rowCount();
    for (var row = 0; row < count; ++row)
        fn(row);
}

// The company (persons first, then trades and companies) of a company id as one line.
function companyText(id) {
    if (id === null || id === undefined || id === "" || Number(id) <= 0)
        return "";
    var lists = [document.modelCompany1(), document.modelCompany2()];
    for (var i = 0; i < lists.length; ++i) {
        var row = lists[i].rowById(Number(id));
        if (row < 0)
            continue;
        var parts = [];
        var company = trimmed(lists[i].data(row, "company"));
        var name = trimmed(trimmed(lists[i].data(row, "firstname")) + " " + trimmed(lists[i].data(row, "lastname")));
        var type = trimmed(lists[i].data(row, "type"));
        if (type !== "")
            parts.push(type);
        if (company !== "")
            parts.push(company);
        if (name !== "")
            parts.push(name);
        return parts.join(", ");
    }
    return "";
}

function projectName() {
    var kav = document.modelKav();
    var row = kav ? kav.rowById(1) : -1;
    return row < 0 ? "" : textOf(kav.data(row, "name"));
}

// The photo categories: number, model getter and title.
var PhotoCategories = [
    { type: 1, model: "modelEntryPhoto1", title: QT_TR_NOOP("Fotos Bautenstand") },
    { type: 2, model: "modelEntryPhoto2", title: QT_TR_NOOP("Fotos Mängel") },
    { type: 3, model: "modelEntryPhoto3", title: QT_TR_NOOP("Fotos Behinderungen") },
    { type: 4, model: "modelEntryPhoto4", title: QT_TR_NOOP("Fotos Wichtige Baumaßnahmen") },
    { type: 5, model: "modelEntryPhoto5", title: QT_TR_NOOP("Fotos Baustoffe") }
];

// The photos of a report with a picture, in category and list order.
function reportPhotos(entryId, number, date) {
    var photos = [];
    for (var c = 0; c < PhotoCategories.length; ++c) {
        var category = PhotoCategories[c];
        var model = document[category.model](entryId);
        forEachRow(model, function (row) {
            var imageId = model.data(row, "photo_image_id");
            if (imageId === null || Number(imageId) <= 0)
                return;
            photos.push({
                entryId: entryId, number: number, date: date, category: tr(category.title),
                imageId: Number(imageId), caption: textOf(model.data(row, "caption")),
                comment: textOf(model.data(row, "comment")),
                company: companyText(model.data(row, "company_id"))
            });
        });
    }
    return photos;
}

// The photos of the album's reports; without a chosen report, of every report.
function albumPhotos() {
    var all = document.modelEntryAll();
    var rows = [];
    var chosen = false;
    forEachRow(all, function (row) {
        rows.push(row);
        if (document.checkPhotoAlbumEntryId(all.data(row, "id")))
            chosen = true;
    });
    var photos = [];
    for (var i = 0; i < rows.length; ++i) {
        var id = all.data(rows[i], "id");
        if (chosen && !document.checkPhotoAlbumEntryId(id))
            continue;
        photos = photos.concat(reportPhotos(id, document.entryNumberWithUserId(rows[i]),
                                            dateText(all.data(rows[i], "inspection_date"))));
    }
    return photos;
}

// One photo as HTML in the layout's form.
function albumPhotoHtml(photo, layout, imageLink, thumbnailLink) {
    var image = "<a href=\"" + htmlEscape(imageLink) + "\"><img src=\"" +
        htmlEscape(layout === "tab" ? thumbnailLink : imageLink) + "\" alt=\"" + htmlEscape(photo.caption) + "\"" +
        (layout === "tab" ? "" : " style=\"max-width:100%\"") + "></a>";
    var lines = [];
    if (layout !== "comments") {
        lines.push("<b>" + htmlEscape(tr("Bericht %1 vom %2").replace("%1", photo.number).replace("%2", photo.date)) + "</b>");
        lines.push(htmlEscape(photo.category));
        if (photo.caption !== "")
            lines.push(htmlEscape(photo.caption));
        if (photo.company !== "")
            lines.push(htmlEscape(photo.company));
    }
    if (photo.comment !== "")
        lines.push("<i>" + htmlEscape(photo.comment) + "</i>");
    return "<div class=\"photo\">" + image + "<p>" + lines.join("<br>") + "</p></div>";
}

// Writes the album: the main page into a temporary file of the document, further pages
// beside it ("<main>_<i>.html"), each with at most the photos per page the document names.
// For an upload the pages link the photo folder on the server and the main page is only
// written; otherwise the pages link the picture files and the main page is opened.
function buildPhotoAlbum(layout, upload) {
    var photos = albumPhotos();
    var limit = document.getUpload2TarveloServer() ? document.getMaxTarveloServerImageCount() : 0;
    if (limit > 0 && photos.length > limit) {
        gui.api.information(tr("Fotoalbum"),
            tr("Das Fotoalbum enthält %1 Fotos. Auf den Tarvelo-Server werden nur die ersten %2 hochgeladen.")
                .replace("%1", String(photos.length)).replace("%2", String(limit)), gui.flags.Ok);
        photos = photos.slice(0, limit);
    }
    var perPage = document.getPhotoAlbumPhotosPerPage();
    if (perPage <= 0)
        perPage = Math.max(photos.length, 1);
    var pageCount = Math.max(1, Math.ceil(photos.length / perPage));
    document.setPhotoAlbumPageCnt(pageCount);

    var main = document.getFreeTempFile("html");
    var base = main.replace(/\.html$/, "");
    var localName = function (page) { return page === 0 ? main : base + "_" + page + ".html"; };
    var pageLink = function (page) {
        if (upload) {
            var name = document.getPhotoAlbumFileName();
            var suffix = document.getPhotoAlbumFileSuffix();
            return page === 0 ? name + "." + suffix : name + "_" + page + "." + suffix;
        }
        var local = localName(page);
        return local.substring(local.lastIndexOf("/") + 1);
    };
    var title = document.getTranslation(3) + projectName();
    var style = "body{font-family:Arial,sans-serif;margin:20px}table{border-collapse:collapse}" +
        "td{vertical-align:top;padding:8px;width:33%}.photo img{border:0}.nav{margin:12px 0}";
    for (var page = 0; page < pageCount; ++page) {
        var html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + htmlEscape(title) +
            "</title><style>" + style + "</style></head><body>\n<h1>" + htmlEscape(title) + "</h1>\n";
        var nav = "<div class=\"nav\">";
        if (page > 0)
            nav += "<a href=\"" + htmlEscape(pageLink(page - 1)) + "\">" + document.getTranslation(1) + "</a> ";
        if (pageCount > 1)
            nav += (page + 1) + "/" + pageCount + " ";
        if (page < pageCount - 1)
            nav += "<a href=\"" + htmlEscape(pageLink(page + 1)) + "\">" + document.getTranslation(2) + "</a>";
        nav += "</div>\n";
        html += nav;
        var first = page * perPage;
        var last = Math.min(first + perPage, photos.length);
        if (layout === "tab")
            html += "<table>\n<tr>";
        for (var i = first; i < last; ++i) {
            var photo = photos[i];
            var imageLink, thumbnailLink;
            if (upload) {
                imageLink = document.getPhotoAlbumDir() + "/" + document.getImagePath4Upload(photo.imageId);
                thumbnailLink = document.getPhotoAlbumDir() + "/" + document.getImageThumbnailPath4Upload(photo.imageId);
            } else {
                imageLink = "file://" + document.getImagePath(photo.imageId);
                thumbnailLink = "file://" + document.getImageThumbnailPath(photo.imageId);
            }
            var cell = albumPhotoHtml(photo, layout, imageLink, thumbnailLink);
            if (layout === "tab") {
                if (i > first && (i - first) % 3 === 0)
                    html += "</tr>\n<tr>";
                html += "<td>" + cell + "</td>";
            } else {
                html += cell + "\n";
            }
        }
        if (layout === "tab")
            html += "</tr>\n</table>\n";
        html += nav + "</body></html>\n";
        var stream = io.api.openFileStream(localName(page), io.flags.WriteOnly + io.flags.Truncate + io.flags.Text);
        if (!stream)
            throw new Error(tr("Die Datei %1 kann nicht geschrieben werden.").replace("%1", localName(page)));
        stream.write(html);
        stream.flush();
    }
    if (!upload)
        gui.api.shellExec(main);
    return main;
}
