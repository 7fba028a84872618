// Paths, directories and drives of the machine, the user's special
// directories, and where configuration and temporary files go.
//
// Every text handed back is new and freed by the caller with
// widestr_nousar_destruye (arrays with their own destroy function). Paths are
// the machine's own: on this host POSIX paths, whose names may hold bytes
// that are not UTF-8 (they survive the way to wide and back). The lone
// backslash is the "no path" value: it never exists, lists nothing and is
// never writable.
#pragma once

#include "serixa.h"
#include "vk_types.h"

// Existence, validity and writability.
qzbool qzdir_existe_fichero_UNICODE(const WCHAR* ruta);
qzbool qzdir_existe_directorio_UNICODE(const WCHAR* ruta);
/// 1 when the file exists and this user may read it.
qzbool qzdir_se_puede_leer_UNICODE(const WCHAR* ruta);
/// The length of the file in bytes; 0 for what does not exist.
uint64_t qzdir_longitud64_fichero_u(const WCHAR* ruta);
/// 1 for a text whose characters and form can name a place on this machine,
/// relative or absolute: not blank, not the "no path" backslash, without
/// control characters (`reservado` is 0). Whether the path is absolute, or
/// exists, is for the caller to ask.
qzbool qzdir_es_path_valido_UNICODE(const WCHAR* ruta, uint32_t reservado);
/// The same test; with `completo` 1 the path must also be absolute.
qzbool qzdir_path_valido_UNICODE(const WCHAR* ruta, qzbool completo);
/// 1 when the file can be written: it exists and may be written, or it does
/// not and its directory takes new files.
qzbool qzdir_se_puede_escribir_UNICODE(const WCHAR* ruta);
/// Seam for tests, which may run as a user who may write anywhere: nothing at
/// `ruta` or below it is writable from now on, for qzdir_se_puede_escribir_UNICODE
/// and for the text-file writer. A null path lifts every such protection.
void qzdir_prueba_protege_escritura(const WCHAR* ruta);
/// 1 when new entries may be made in the directory `ruta`, or, for a file,
/// when it may be written; 0 for what does not exist.
qzbool qzardir_tiene_permiso_escritura_fichero_UNICODE(const WCHAR* ruta);
/// Makes the directory `ruta`; with `con_padres` 1 also every missing
/// directory above it. Nothing that exists is touched. 1 when the directory
/// exists afterwards.
qzbool qzdir_crea_directorios_UNICODE(const WCHAR* ruta, qzbool con_padres);

// Paths of files, split at their last separator.
/// A new text (freed with widestr_nousar_destruye) holding the folder of a
/// file's path, ended by its separator ("/home/ana/" for "/home/ana/a.png");
/// the empty text when the path names no folder. Null for null.
WCHAR* qzdir_ruta_acceso_directorio_fichero_UNICODE(const WCHAR* path);
/// Splits a file's path into its folder (as above) and its base name, with
/// its extension when `con_extension` is 1 and without it otherwise; each is
/// a new text the caller frees, and each out pointer may be null.
void qzardir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR* path, qzbool con_extension, WCHAR** directorio,
                                                      WCHAR** nombre);

// Directories, read one level at a time.
/// A new array of the names (not paths) of the sub-directories of `ruta`,
/// sorted by name; links to directories count, dangling links do not. An
/// unreadable directory gives an empty array.
ArrCADENA_u fichsdir_directorios_u(const WCHAR* ruta);
/// The same without the hidden ones (a leading point).
ArrCADENA_u fichsdir_directorios_sin_ocultos_u(const WCHAR* ruta);
/// 1 when the directory holds anything but real sub-directories: files,
/// dot files, links, special files. An unreadable directory answers 1. The
/// test stops at the first such entry.
qzbool qzardir_existenFicheros_UNICODE(const WCHAR* ruta);
/// 1 when the directory holds a real sub-directory (no link). An unreadable
/// directory answers 1. The test stops at the first one.
qzbool qzardir_existenSubdirectorios_UNICODE(const WCHAR* ruta);
/// Removes the directory when it is empty, and only then: never recursively
/// and never through a link. Appends `ruta` to `no_borrados` (may be null)
/// when it could not be removed; 1 when it was.
qzbool qzdir_borra_directorio_y_subdirectorios_si_se_puede_UNICODE(const WCHAR* ruta, ArrCADENA_u no_borrados);

// The user's special directories, following the XDG conventions
// (XDG_DESKTOP_DIR and XDG_DOCUMENTS_DIR, then the user-dirs file of the
// configuration directory, then the usual names in the home directory).
/// 1 and a new text in `*directorio` when the desktop directory exists; 0 and
/// null otherwise.
qzbool dirsprog_directorio_escritorio(WCHAR** directorio);
qzbool dirsprog_directorio_mis_documentos(WCHAR** directorio);

// Configuration and temporary files.
/// The path of `nombre` in the user's configuration directory, which is made
/// when missing.
WCHAR* fichconf_dame_ruta_fichero_en_directorio_configuracion(const WCHAR* nombre);
/// The path of `nombre`.`extension` in the user's own temporary directory
/// (below TMPDIR), which is made when missing.
WCHAR* fichconf_ruta_fichero_y_ext_dir_temporal(const WCHAR* nombre, const WCHAR* extension);

/// The long form of an existing path, a new text: the same place spelt
/// canonically, with "." and ".." components resolved, no doubled separator
/// and no trailing one (the root keeps its own). Links are not followed, so
/// the path stays the one the user walked. Null for null.
WCHAR* qzardir_dame_path_largo_UNICODE(const WCHAR* ruta);

/// The drive the program runs from, a new text: "/" here.
WCHAR* qzdir_disco_de_programa_UNICODE();

// Drives. `/` is the machine's one fixed drive; a test may set others.
struct UnidadSistema_t;
inline constexpr const char* vk_tipo_arr_unidades = "struct UnidadSistema_t *";

/// Drive kinds, as the drive icons tell them apart.
namespace vk_tipo_unidad {
inline constexpr uint32_t desconocida = 0;
inline constexpr uint32_t sin_raiz = 1;
inline constexpr uint32_t extraible = 2;
inline constexpr uint32_t fija = 3;
inline constexpr uint32_t remota = 4;
inline constexpr uint32_t cdrom = 5;
inline constexpr uint32_t dvd = 6;
inline constexpr uint32_t disquete = 7;
inline constexpr uint32_t memoria_usb = 8;
inline constexpr uint32_t virtual_ = 9;
} // namespace vk_tipo_unidad

/// A new array of the drives (elements of tag vk_tipo_arr_unidades), freed
/// with qzardir_destruyeEstructuraUnidadSistema.
ArrPuntero qzardir_UnidadesDelSistema();
void qzardir_destruyeEstructuraUnidadSistema(ArrPuntero* unidades);
/// The drive's name, a new ANSI text freed with qzarstr_destruye: here its
/// mount path.
char* qzardir_nombreCompleto_UnidadSistema(UnidadSistema_t* unidad);
/// The same as a new wide text, freed with widestr_nousar_destruye.
WCHAR* qzardir_nombreCompleto_UnidadSistema_UNICODE(UnidadSistema_t* unidad);
uint32_t qzardir_tipoDrive_UnidadSistema(UnidadSistema_t* unidad);
/// 1 when the drive named `unidad` (its full name) is a substituted one: a
/// directory of another drive shown as a drive of its own. Here, a mount
/// whose root is a directory inside its file system rather than the file
/// system's own root (a bind mount), or a drive a test named so.
qzbool discos_es_unidad_subst(const WCHAR* unidad);
/// Seam: from now on the `n` drives named by `rutas` are the substituted
/// ones, whatever the machine's mounts say; n 0 gives the machine's back.
void discos_prueba_define_subst(const WCHAR* const* rutas, uint32_t n);
/// Seam: the drives from now on are these `n` mount paths with their kinds;
/// n 0 gives the machine's own back.
void qzardir_prueba_define_unidades(const WCHAR* const* rutas, const uint32_t* tipos, uint32_t n);

// The same for ANSI paths (UTF-8 bytes, any byte kept), and what the text
// editors ask of one file. New texts are freed with qzarstr_destruye.
qzbool qzdir_existe_fichero(const char* ruta);
/// As qzdir_se_puede_escribir_UNICODE.
qzbool qzdir_se_puede_escribir(const char* ruta);
/// 1 when the file exists and its permissions let this user write it (and no
/// test protected it).
qzbool qzdir_tiene_permiso_escritura_fichero(const char* ruta);
/// Deletes the file when it exists and may be written; 1 when it is gone.
qzbool qzdir_borra_fichero_si_existe(const char* ruta);
/// A new text with the name and extension of the path (its last component).
char* qzdir_nombre_y_ext_fichero(const char* ruta);
/// A new text with `base`, one '/' and `resto`: no separator is doubled.
char* qzdir_concatena_directorios(const char* base, const char* resto);

// Names of files and paths as a person types them into a file-name field.
/// The same test as qzdir_es_path_valido_UNICODE. When the path is refused
/// and `explicacion` is not null, `*explicacion` is a new text in the current
/// language saying why (freed with widestr_nousar_destruye); otherwise it is
/// set to null.
qzbool qzdir_es_path_valido_explicado_UNICODE(const WCHAR* ruta, WCHAR** explicacion);
/// 1 when the last component of `nombre` can name a file: it is not blank,
/// not "." or "..", and holds no control character. A directory part, if
/// any, is not looked at.
qzbool qzdir_nombre_fichero_valido(const WCHAR* nombre);
/// 1 when `nombre` can be a file's name on its own: not empty, not "." or
/// "..", without a separator or a control character.
qzbool qzdir_nombre_base_valido_UNICODE(const WCHAR* nombre);
/// A new text with `ruta` written relative to the directory `base`
/// ("planos/a.dxf", "../otros/b.dxf"; "." for the base itself). A relative
/// or empty `ruta`, or a null base, gives a copy. "." and ".." components
/// are resolved by their text, without asking the disk. Null for null.
WCHAR* qzardir_ruta_absoluta_a_relativa(const WCHAR* base, const WCHAR* ruta);
/// A new text with the relative `ruta` put below the directory `base`, "."
/// and ".." components resolved by their text. An absolute or empty `ruta`,
/// or a null base, gives a copy. Null for null.
WCHAR* qzardir_ruta_relativa_a_absoluta(const WCHAR* base, const WCHAR* ruta);
/// A new text with the directory exported files go to when the user names
/// none: the documents directory when it exists, else the home directory.
WCHAR* dirsprog_directorio_para_ficheros_de_exportacion();
