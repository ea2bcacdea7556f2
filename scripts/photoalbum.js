// Photo album "Foto-Spalte mit Texten", opened in the browser.
buildPhotoAlbum("column", false);
