// The text search: a list of texts under a filter edit. The user types words;
// the list keeps the texts that contain every one of them, letter case and
// accents aside, and the user picks one.
//
// An application fills a search record with pnbustxt_append_texto (folder
// levels prefix the descriptions of the texts appended inside them), builds
// the panel with pnbustxt_panel, which takes the record over, and runs it
// with pnbustxt_lanza_dialogo_buscar. On accept it gets back what it asked
// pnbustxt_panel for: the filter text, the index of the chosen text (its
// place in append order) and a copy of its record. Nothing is written when
// the dialog is cancelled.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

struct callback_t;
struct Lista_t;

/// A search record (opaque): the texts, the column titles and, once its
/// panel is built, the panel's state.
struct pnbustxt_t;

#pragma pack(push, 1)

/// One text of a search. A record handed back by the dialog belongs to the
/// caller, who frees it with pnbustext_destruye_datos_texto.
struct pnbustext_datos_texto_t
{
    WCHAR* texto_codigo;     ///< the text itself, returned and shown first
    WCHAR* descripcion;      ///< "" when none; prefixed with the open folders
    uint32_t num_instancias; ///< shown in its own column when it has a title
    WCHAR* adicional;        ///< "" when none
    Imagen_t* icono;         ///< the row's own icon, or null; owned
    qzbool es_directorio;    ///< shown with the folder icon
    qzbool seleccionable;    ///< 0: shown with the "cancel" icon; OK refused
    uint32_t indice;         ///< place in append order, from 0
};

#pragma pack(pop)

/// An empty search record, filtering on every key, with a filter edit 50
/// characters wide. It belongs to the caller until pnbustxt_panel takes it.
VORMIKA_API pnbustxt_t* pnbustxt_crea_vacio();
/// Appends a text; the texts are copied (null stands for ""), the icon (may
/// be null) is taken over. Its index is the number of texts appended before.
VORMIKA_API void pnbustxt_append_texto(pnbustxt_t* pnbustxt, const WCHAR* texto_codigo, const WCHAR* descripcion,
                                       uint32_t num_instancias, const WCHAR* adicional, Imagen_t* icono,
                                       qzbool es_directorio, qzbool seleccionable);
/// Opens a folder level: the descriptions of the texts appended until it is
/// closed start with the open folders' names, "A / B / description".
VORMIKA_API void pnbustxt_inicia_directorio(pnbustxt_t* pnbustxt, const WCHAR* directorio);
/// Closes the innermost folder level; closing none is an internal error.
VORMIKA_API void pnbustxt_fin_directorio(pnbustxt_t* pnbustxt);
/// The width of the filter edit in characters. Returns the record.
VORMIKA_API pnbustxt_t* pnbustxt_set_ancho_minimo_edit_texto(pnbustxt_t* pnbustxt, uint32_t ancho);
/// Column titles; each that is not null replaces the one stored (copied).
/// The list shows titles when the code, description or additional title has
/// text; the instances column is shown only when its title has text.
VORMIKA_API void pnbustxt_set_atributo_titulos_columnas(pnbustxt_t* pnbustxt, const WCHAR* titulo_codigo,
                                                        const WCHAR* titulo_descripcion,
                                                        const WCHAR* titulo_num_instancias,
                                                        const WCHAR* titulo_adicional);

/// The search panel: a filter edit over the list of texts. The panel takes
/// the record over (one record builds one panel) and the record dies with
/// it; the caller may go on using its address while the panel lives.
/// `texto` (or null) gives the starting filter text; `*indice` (or null)
/// the index of the text selected at the start, when that text is listed;
/// with `filtrar_inicial` 1 the list opens filtered by the starting text.
/// With more than 1,000,000 texts the list is filtered only when "Apply"
/// is pressed. On accept `*texto` receives a copy of the filter text (the
/// text it held, from the base allocator, is freed),
/// `*indice` the chosen text's index (VK_NINGUNO for none) and `*elegido`
/// a copy of its record (the caller's; null for none); `*elegido` is
/// cleared at once. OK is refused, without a message, until a selectable
/// row is selected.
VORMIKA_API Panel_t* pnbustxt_panel(pnbustxt_t* pnbustxt, WCHAR** texto, uint32_t* indice, qzbool filtrar_inicial,
                                    pnbustext_datos_texto_t** elegido);
/// A filter edit alone, bound to `*texto`, `ancho` characters wide. With
/// `filtrar_al_escribir` 1 every key that may change the text runs `filtro`
/// (once the edit shows the new text), and Down moves the focus to `lista`
/// (when given); with 0 an "Apply" button beside the edit runs it. The panel
/// takes `filtro` over. `edit` (or null) receives the edit.
VORMIKA_API Panel_t* pnbustxt_panel_solo_edit_texto_fitro(WCHAR** texto, uint32_t ancho, qzbool filtrar_al_escribir,
                                                          Lista_t* lista, callback_t* filtro, EditText_t** edit);
/// Adds a selection receiver (taken over) to the list of a built panel.
VORMIKA_API void pnbustxt_append_receptor_seleccion(pnbustxt_t* pnbustxt, ReceptorItemSel_t* receptor);
/// Runs the search panel in a resizable OK/Cancel dialog titled `titulo`
/// ("Search" when null). Gives 1 when it was accepted.
VORMIKA_API uint16_t pnbustxt_lanza_dialogo_buscar(const char* nombre, Dialogo_t* padre, const WCHAR* titulo,
                                                   Panel_t* panel);

/// The index of the text in the selected row; VK_NINGUNO when none.
VORMIKA_API uint32_t pnbustxt_get_ind_texto_seleccionado(pnbustxt_t* pnbustxt);
/// The code text of the text with that index, lent by the record; an index
/// no text has is an internal error.
VORMIKA_API const WCHAR* pnbustxt_get_texto_codigo_de_indice_dado(pnbustxt_t* pnbustxt, uint32_t indice);
VORMIKA_API uint32_t pnbustxt_get_indice_de_datos_texto(pnbustext_datos_texto_t* datos_texto);
/// Lent by the record.
VORMIKA_API const WCHAR* pnbustxt_get_texto_codigo_de_datos_texto(pnbustext_datos_texto_t* datos_texto);
/// Frees a record handed back by the dialog and clears the pointer.
VORMIKA_API void pnbustext_destruye_datos_texto(pnbustext_datos_texto_t** datos_texto);

// The filter rule on its own.

/// A new array (the caller's) of the words of a filter text: split at
/// blanks, empty words dropped, each in lower case and without accents.
/// Null or empty gives an empty array.
VORMIKA_API ArrCADENA_u pnbustxt_palabras_filtradas_para_buscar(const WCHAR* texto);
/// 1 when `texto` contains every word (pnbustxt_texto_cumple_filtro_ex with
/// `todas` 1).
VORMIKA_API qzbool pnbustxt_texto_cumple_filtro(ArrCADENA_u palabras, const WCHAR* texto);
/// Whether the words occur anywhere in `texto`, whose letter case and
/// accents do not count (the words are taken as given, as
/// pnbustxt_palabras_filtradas_para_buscar makes them). With `todas` 1
/// every word must occur, otherwise one is enough. No words: 1.
VORMIKA_API qzbool pnbustxt_texto_cumple_filtro_ex(ArrCADENA_u palabras, const WCHAR* texto, qzbool todas);

// Building search texts.

/// Appends `texto` to `*ruta`, after " / " when `*ruta` has text already.
VORMIKA_API void pnbustxt_concatena_ruta_busqueda(WCHAR** ruta, const WCHAR* texto);
/// Appends one blank and `palabra` to `*supertexto`, in double quotes with
/// `entre_comillas` 1.
VORMIKA_API void pnbustxt_append_palabra_a_supertexto(WCHAR** supertexto, const WCHAR* palabra, qzbool entre_comillas);
/// The same with `*palabra`, which is then freed and cleared.
VORMIKA_API void pnbustxt_append_palabra_original_a_supertexto(WCHAR** supertexto, WCHAR** palabra,
                                                               qzbool entre_comillas);

// A search button's looks.

/// The shared magnifier icon; a new image, the caller's.
VORMIKA_API Imagen_t* pnbustxt_icono_boton_buscar();
/// The search's own icon (16 to 64 px); a new image, the caller's.
VORMIKA_API Imagen_t* pnbustxt_icono_boton_buscar2();
/// "Search", in the current language; lent.
VORMIKA_API const WCHAR* pnbustxt_texto_boton_buscar();
