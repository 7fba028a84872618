// File-name fields: an edit for the name of an input file, an output file
// or a directory, with a button that opens the system's file dialog (files)
// or the directory dialog (directories), and the checks that decide whether
// the dialog holding such a field may close.
//
// Common to every field:
// - `*nombre` (required; null is the empty name) is shown in the edit and is
//   replaced, through the base allocator, only when the dialog is accepted
//   and every check passed. The browse button and the chooser that opens by
//   itself change only the edit's text.
// - A name without a directory part ("plano.dxf") stands for that name in
//   the directory for exported files (dirsprog_directorio_para_ficheros_de_exportacion),
//   with any ':' removed: it is checked there, and that full path is what
//   the caller receives.
// - `directorio_inicial` (may be null) is the address of a text naming the
//   directory the chooser starts in when the name gives none; the call frees
//   that text and clears the pointer. Without it the chooser starts in the
//   name's directory, else in the directory for exported files.
// - `filtro` (may be null: every file) is the pattern of the file dialog,
//   "*.dxf" or "*.dxf;*.dwg"; it is copied.
// - `clave` (may be null: no memory) is the recent-files key: the field
//   starts from the last name accepted under it and records the accepted
//   name there. With a valid project file name `fichero_obra`, the key is
//   `clave` followed by "_con_obra", kept apart for each project file's base
//   name. Every field keeps its own name, also two in one dialog.
// - `puede_vacio` CIERTO lets the name stay empty; `abre_al_mostrar` CIERTO
//   opens the chooser when the dialog shows an enabled field whose name is
//   empty and may not be.
// - Input fields refuse a name that is not an existing file; output fields,
//   with `pregunta_sobreescribir` CIERTO, ask before an existing file is
//   overwritten and refuse one that cannot be written; directory fields offer
//   to create a missing directory (`pregunta_crear` CIERTO), or accept it
//   (`falta_directorio` CIERTO) or refuse it.
// - The edit goes to `*edit` when `edit` is not null. The panel returned owns
//   everything the field made. Texts are in the current language.
// - ANSI fields take and give UTF-8 texts, freed with qzarstr_destruye.
#pragma once

#include "vormika/vormika.h"

// Choosers run at once. Each opens the chooser for `*nombre_completo_fichero_in_out`
// (required) over `padre`, starting in `*directorio_inicial` when that is
// given and not empty (the call frees it and clears the pointer), else in the
// name's directory. 1 when a name was chosen: the caller's text is then
// replaced by it. 0 otherwise, and for a name that is no valid path (said in
// a message box). The ANSI twins always give back a new ANSI copy.

VORMIKA_API qzbool pnselfic_lanza_seleccion_fichero_entrada(const char* filtro, char** directorio_inicial,
                                                            char** nombre_completo_fichero_in_out, Dialogo_t* padre);
VORMIKA_API qzbool pnselfic_lanza_seleccion_fichero_entrada_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                              WCHAR** nombre_completo_fichero_in_out, Dialogo_t* padre);
/// As the input chooser, asking for a name to save under.
VORMIKA_API qzbool pnselfic_lanza_seleccion_fichero_salida(const char* filtro, char** directorio_inicial,
                                                           char** nombre_completo_fichero_in_out, Dialogo_t* padre);
VORMIKA_API qzbool pnselfic_lanza_seleccion_fichero_salida_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                             WCHAR** nombre_completo_fichero_in_out, Dialogo_t* padre);

// Input-file fields: the name may not stay empty and the chooser opens when
// the dialog shows the field empty, unless the call takes those flags. The
// edit is 80 characters wide unless the call takes `ancho`.

VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada(const char* filtro, char** directorio_inicial, char** nombre,
                                                           EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                             WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_ex(const WCHAR* filtro, qzbool puede_vacio,
                                                              qzbool abre_al_mostrar, WCHAR** directorio_inicial,
                                                              WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_con_num_min_caracteres_u(const WCHAR* filtro, uint32_t ancho,
                                                                                    WCHAR** directorio_inicial,
                                                                                    WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_ex_con_num_min_caracteres_u(
    const WCHAR* filtro, qzbool puede_vacio, qzbool abre_al_mostrar, uint32_t ancho, WCHAR** directorio_inicial,
    WCHAR** nombre, EditText_t** edit);
/// The name is shown, checked and given back relative to `directorio_base`
/// (copied); the chooser works on the full path.
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_relativa(const WCHAR* directorio_base, const WCHAR* filtro,
                                                                    qzbool puede_vacio, qzbool abre_al_mostrar,
                                                                    WCHAR** directorio_inicial, WCHAR** nombre,
                                                                    EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros(const char* clave, const char* filtro,
                                                                                char** directorio_inicial,
                                                                                char** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_u(const char* clave,
                                                                                  const WCHAR* filtro,
                                                                                  WCHAR** directorio_inicial,
                                                                                  WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_ex(
    const char* clave, const WCHAR* filtro, qzbool puede_vacio, qzbool abre_al_mostrar, WCHAR** directorio_inicial,
    WCHAR** nombre, EditText_t** edit);

// Output-file fields, 80 characters wide. The name may not stay empty, except
// in the ANSI field with recent files; the chooser opens when the dialog
// shows the field empty; overwriting an existing file is asked about.

VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_salida(const char* filtro, char** directorio_inicial, char** nombre,
                                                          EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_salida_u(const WCHAR* filtro, WCHAR** directorio_inicial,
                                                            WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_salida_u_ex(const WCHAR* filtro, qzbool puede_vacio,
                                                               qzbool abre_al_mostrar, qzbool pregunta_sobreescribir,
                                                               WCHAR** directorio_inicial, WCHAR** nombre,
                                                               EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros(const char* clave,
                                                                               const char* fichero_obra,
                                                                               const char* filtro,
                                                                               char** directorio_inicial, char** nombre,
                                                                               EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(const char* clave,
                                                                                 const WCHAR* fichero_obra,
                                                                                 const WCHAR* filtro,
                                                                                 WCHAR** directorio_inicial,
                                                                                 WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_fic_salida_con_ultimos_ficheros_u_ex(
    const char* clave, const WCHAR* fichero_obra, const WCHAR* filtro, qzbool puede_vacio, qzbool abre_al_mostrar,
    WCHAR** directorio_inicial, WCHAR** nombre, EditText_t** edit);

// Directory fields: the name may not stay empty, the directory dialog opens
// when the dialog shows the field empty, and a missing directory is offered
// for creation, unless the call takes those flags.

VORMIKA_API Panel_t* pnselfic_panel_nombre_directorio_con_ultimos_ficheros(const char* clave, const char* fichero_obra,
                                                                           char** directorio_inicial, char** nombre);
VORMIKA_API Panel_t* pnselfic_panel_nombre_directorio_con_ultimos_ficheros_u(const char* clave,
                                                                             const WCHAR* fichero_obra,
                                                                             WCHAR** directorio_inicial,
                                                                             WCHAR** nombre);
/// 60 characters wide.
VORMIKA_API Panel_t* pnselfic_panel_nombre_directorio_u(const char* clave, WCHAR** nombre, EditText_t** edit);
VORMIKA_API Panel_t* pnselfic_panel_nombre_directorio_ex_u(const char* clave, WCHAR** nombre, qzbool puede_vacio,
                                                           qzbool falta_directorio, qzbool abre_al_mostrar,
                                                           qzbool pregunta_crear, uint32_t ancho, EditText_t** edit);

/// A field for the base name of an output file in `directorio`, with
/// `extension` (".dxf"; a point is added when missing): an edit 50
/// characters wide bound to `*nombre_base` (required; replaced on accept),
/// with the directory before it and the extension after it when
/// `mostrar_directorio` and `mostrar_extension` are CIERTO. The dialog closes
/// only on a name that gives a valid path, after asking whether an existing
/// file is to be overwritten. Both texts are copied.
VORMIKA_API Panel_t* pnselfic_panel_nombre_base_fichero_salida(const WCHAR* directorio, qzbool mostrar_directorio,
                                                               const WCHAR* extension, qzbool mostrar_extension,
                                                               WCHAR** nombre_base);

// The checks of the fields, for the caller's own can-finish functions. Each
// answers CIERTO when the dialog may close, and otherwise says why in a
// message box over `padre`; questions are asked there too.

/// The check of a field of kind `tipo` (1 input file, 4 output file, 5
/// directory) on `nombre`, made absolute from `directorio_base` when that is
/// not null. A directory the user agrees to create is created here.
VORMIKA_API qzbool pnselfic_se_puede_finalizar_seleccion_nombre_fichero(const WCHAR* nombre, uint32_t tipo,
                                                                        qzbool puede_vacio, qzbool falta_directorio,
                                                                        qzbool pregunta_crear,
                                                                        qzbool pregunta_sobreescribir,
                                                                        const WCHAR* directorio_base, Dialogo_t* padre);
/// CIERTO when `nombre_base` can be a file's base name: not ending in a
/// point, and holding none unless `con_punto` is CIERTO.
VORMIKA_API qzbool pnselfic_se_puede_finalizar_nombre_base_fichero_valido(const WCHAR* nombre_base, qzbool con_punto,
                                                                          Dialogo_t* padre);
