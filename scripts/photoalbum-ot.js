// Photo album "Foto-Spalte nur mit Foto-Kommentaren", opened in the browser.
buildPhotoAlbum("comments", false);
