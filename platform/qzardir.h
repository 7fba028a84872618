// Paths of files and folders.
#pragma once

#include "vk_types.h"

/// A new text (freed with widestr_nousar_destruye) holding the folder of a
/// file's path, ended by its separator ("/home/ana/" for "/home/ana/a.png");
/// the empty text when the path names no folder. Null for null.
WCHAR* qzdir_ruta_acceso_directorio_fichero_UNICODE(const WCHAR* path);
/// Splits a file's path into its folder (as above) and its base name, with
/// its extension when `con_extension` is 1 and without it otherwise; each is
/// a new text the caller frees, and each out pointer may be null.
void qzardir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR* path, qzbool con_extension, WCHAR** directorio,
                                                      WCHAR** nombre);
