// Photo album "Foto-Spalte mit Texten", written for the upload: the pages link the album's photo folder.
buildPhotoAlbum("column", true);
