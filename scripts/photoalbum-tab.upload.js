// Photo album "Foto-Tabelle mit Texten", written for the upload: the pages link the album's photo folder.
buildPhotoAlbum("tab", true);
