// Photo album "Foto-Tabelle mit Texten", opened in the browser.
buildPhotoAlbum("tab", false);
