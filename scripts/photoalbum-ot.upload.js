// Photo album "Foto-Spalte nur mit Foto-Kommentaren", written for the upload: the pages link the album's photo folder.
buildPhotoAlbum("comments", true);
