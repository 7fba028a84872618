// The text search panel: the filter edit over the list, filling and
// filtering the list, and what the dialog hands back.
#include "editforms/pnbustxt_interno.h"

#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/tecla.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Assembles the search panel and keeps its list in step with the filter edit. pnbustxt_panel
// creates the list, then the edit bound to the record's filter text, and fills the list once. From
// then on keys or the apply button lead through refiltra to rellena_lista, which picks the rows,
// hands the list a new array and has it sorted again. Once every text has been shown sorted, the
// order and the folded texts stay in the record and later filterings reuse them. Accepting copies
// the selected row out through the pointers the caller gave.
VK_MODULO("pnbustxt (VORMIKA.DLL)")

using namespace vk::edit;

namespace {

VK_MESSAGE(msg_pnbustxt_texto_a_buscar, "pnbustxt.msg", 1, 137738, {.es = u"Texto a buscar", .en = u"Search text"})
VK_MESSAGE(msg_pnbustxt_aplicar, "pnbustxt.msg", 2, 29683, {.es = u"Aplicar", .en = u"Apply"})

/// Beyond this many texts the list is filtered only when asked to.
constexpr size_t max_textos_filtrado_al_escribir = 1000000;

constexpr uint32_t ancho_lista = 400;
constexpr uint32_t alto_lista = 400;
constexpr uint32_t margen_entre_celdas = 1;

// The list's rows belong to the record: the list's destructor leaves them.
void no_destruye_fila(void**) {}

const pnbustext_datos_texto_t* fila(ArrPuntero filas, uint32_t i)
{
    return static_cast<const pnbustext_datos_texto_t*>(arr_GetPunteroConTipo(filas, i));
}

// The text's own icon comes first, and the mark for texts that cannot be selected outranks the
// folder icon. The shared icons are returned without being stored in the row, which would
// otherwise free them along with its own.
Imagen_t* icono_de_fila(void* registro, pnbustxt_t* b)
{
    const auto* d = static_cast<const pnbustext_datos_texto_t*>(registro);
    if (d == nullptr)
        return nullptr;
    if (d->icono != nullptr)
        return d->icono;
    if (d->seleccionable != CIERTO)
        return b->icono_no_seleccionable;
    return d->es_directorio == CIERTO ? b->icono_directorio : b->icono_vacio;
}

// Whether the folded texts are those of every text now in the record.
bool hay_plegados(const pnbustxt_t* b)
{
    // Texts are only appended, so equal counts mean the same texts. An append after the order was
    // kept makes the counts differ, and filtering goes back to folding each text until the list
    // has shown them all again.
    return !b->orden_completo.empty() && b->orden_completo.size() == b->datos_textos.size();
}

// Once the list shows every text sorted, that order and the folded texts
// are kept, so that a filtering neither folds a text again nor leaves the
// list rows to sort. The sort column compares texts regardless of letter
// case, or whole numbers: a strict order, under which the shown texts, taken
// in the order of all of them, are in the very order the list's stable sort
// gives them. So the list finds them sorted and leaves them as they are.
void guarda_orden_completo(pnbustxt_t* b, ArrPuntero filas)
{
    const uint32_t n = arr_NumElemsPuntero(filas);
    // A filtered list has fewer rows than there are texts and so cannot supply the complete order.
    if (n != b->datos_textos.size() || hay_plegados(b))
        return;
    b->orden_completo.resize(n);
    b->fin_plegado.resize(n);
    // Left over folded texts from a smaller record would shift all the ends computed below.
    b->plegados.clear();
    for (uint32_t k = 0; k < n; ++k) {
        const pnbustext_datos_texto_t* d = fila(filas, k);
        // The index serves as a position in `datos_textos` from here on, which holds because
        // append gives each text its position.
        b->orden_completo[k] = d->indice;
        texto_normalizado(d, b->plegados);
        // Folded texts of 5 and 7 characters give the ends 5 and 12, so the second one spans 5 to
        // 12. The start needs no storing: it is the end before.
        b->fin_plegado[k] = b->plegados.size();
    }
}

// The shown rows: every text, or those holding every word of the filter.
ArrPuntero textos_mostrados(pnbustxt_t* b, const WCHAR* actual, bool filtrar)
{
    const bool con_orden = hay_plegados(b);
    // Here `k` counts in the kept order if there is one, otherwise in append order. The row stored
    // must go through this mapping too, or the text tested and the text shown would be different
    // ones.
    const auto texto = [&](size_t k) { return b->datos_textos[con_orden ? b->orden_completo[k] : k]; };
    // Made as long as it can get, then cut to the texts shown.
    const auto n = static_cast<uint32_t>(b->datos_textos.size());
    ArrPuntero filas = arr_CreaPunteroConTipo(n, pnbustxt_tipo_fila);
    // Both ways to an unfiltered list, a filling that must not filter and a filter without text,
    // keep every slot of the array.
    if (!filtrar || widestr_nousar_hay_texto(actual) != CIERTO) {
        for (uint32_t k = 0; k < n; ++k)
            arr_SetPunteroConTipo(filas, k, texto(k));
        return filas;
    }
    uint32_t mostrados = 0;
    // Declared first so that the words outlive the views into them.
    const vk::OwnedTexts palabras{pnbustxt_palabras_filtradas_para_buscar(actual)};
    const std::vector<std::u16string_view> vistas = vistas_palabras(palabras);
    // The slices taken below point into this buffer, which nothing in the loop changes.
    const std::u16string_view plegados = b->plegados;
    std::u16string normalizado;
    for (uint32_t k = 0; k < n; ++k) {
        std::u16string_view t;
        if (con_orden) {
            const size_t desde = k == 0 ? 0 : b->fin_plegado[k - 1];
            t = plegados.substr(desde, b->fin_plegado[k] - desde);
        } else {
            // Clearing before each text matters because texto_normalizado appends; otherwise words
            // of earlier texts would match too.
            normalizado.clear();
            texto_normalizado(b->datos_textos[k], normalizado);
            t = normalizado;
        }
        if (cumple_palabras(vistas, t, true))
            arr_SetPunteroConTipo(filas, mostrados++, texto(k));
    }
    // Slots past the last match were never set. With 5 texts and 2 matches, slots 0 and 1 are
    // filled and the other three are cut off before the list can read them.
    arr_ReduceTamanyoEstructurasConTipo(filas, mostrados, nullptr);
    return filas;
}

// The first filling always runs and also selects the starting row. Later ones stop at once when
// the filter text is unchanged, which is common because the key receiver also reports keys that
// alter nothing.
void rellena_lista(pnbustxt_t* b, bool inicial)
{
    const WCHAR* actual = edittext_getTextoActualEdicion_u(b->edit_texto);
    if (!inicial && b->ultimo_texto_filtrado != nullptr &&
        widestr_nousar_cadenas_iguales(b->ultimo_texto_filtrado, actual, vk_modulo, __LINE__) == CIERTO)
        return;
    // The text may be the edit's own buffer, which the list's work below
    // must not see change.
    const vk::OwnedWide texto{vk::copy_or_empty(actual)};

    ArrPuntero filas = textos_mostrados(b, texto, !inicial || b->filtrar_inicial);
    // The previous array is not freed here, since the list releases it during the swap. The record
    // points to the new rows first, so that row look-ups no longer reach the old ones.
    b->datos_textos_filtrados = filas;
    lista_setOrdenable(b->lista, FALSO);
    lista_nousar_cambiaDatos(b->lista, filas, pnbustxt_tipo_fila, CIERTO, FALSO);
    // The starting index names a text, so its row has to be searched for: with starting index 7
    // and rows for texts 3 and 7, row 1 is selected. If the filter hides that text, no row is
    // selected. The position holds only for the order in `filas` now, so this comes before the
    // sort.
    if (inicial && !b->datos_textos.empty()) {
        b->ind_fila_seleccionada = VK_NINGUNO;
        for (uint32_t i = 0; i < arr_NumElemsPuntero(filas); ++i)
            if (fila(filas, i)->indice == b->indice_inicial) {
                b->ind_fila_seleccionada = i;
                break;
            }
        lista_setIndiceSeleccionado(b->lista, b->ind_fila_seleccionada);
    }
    lista_setOrdenable(b->lista, CIERTO);
    if (b->columna_organizar != nullptr) {
        lista_reorganizaColumnas(b->lista);
        lista_columnaOrganiza(b->lista, b->columna_organizar);
        // Must follow the sort: it reads the order from `filas`, which the list has by now
        // rearranged.
        guarda_orden_completo(b, filas);
    }
    // Keeps the copy taken at the start, not the edit's buffer, so that the next comparison is
    // with the text actually filtered by.
    b->ultimo_texto_filtrado.reset(vk::copy_or_null(texto));
}

void refiltra(pnbustxt_t* b)
{
    rellena_lista(b, false);
}

// The column reads its text straight from the row at `offset`, so the field named there must
// remain a wide string pointer.
Columna_t* columna_texto(const WCHAR* titulo, size_t offset)
{
    return lista_nousar_columnaCreaU(titulo, pnbustxt_tipo_columna, offset, nullptr, vk_campo::texto_u, FALSO, CIERTO);
}

Panel_t* panel_lista(pnbustxt_t* b)
{
    // A record can carry one list only; a second would overwrite the pointers that the first panel
    // still works with.
    REQUIRE_TEXT_OR(b->lista == nullptr, "pnbustxt->lista == NULL", nullptr);
    REQUIRE_TEXT_OR(b->columna_organizar == nullptr, "pnbustxt->columna_organizar == NULL", nullptr);
    // The list keeps the selected row in the record and stores itself in `b->lista`. Both are
    // addresses inside the record, which therefore has to outlive the list.
    Componente_t* comp =
        lista_nousar_crea("datos_textos", b->datos_textos_filtrados, nullptr, 0, pnbustxt_tipo_fila, ancho_lista,
                          alto_lista, vk_seleccion_lista::una_fila, nullptr, &no_destruye_fila, nullptr, CIERTO,
                          &b->ind_fila_seleccionada, &b->lista, CIERTO);
    Lista_t* lista = b->lista;
    const bool con_titulos = widestr_nousar_hay_texto(b->titulo_codigo) == CIERTO ||
                             widestr_nousar_hay_texto(b->titulo_descripcion) == CIERTO ||
                             widestr_nousar_hay_texto(b->titulo_adicional) == CIERTO;
    lista_setTitulosVisibles(lista, con_titulos ? CIERTO : FALSO);
    lista_set_tipo_foco(lista, vk_foco_lista::fila);

    if (b->hay_iconos)
        lista_nousar_columnaIcono(lista, CIERTO, pnbustxt_tipo_fila, VK_NINGUNO, FALSO, FALSO,
                                  vk::callback<icono_de_fila>(nullptr, b));
    Columna_t* codigo = columna_texto(b->titulo_codigo, offsetof(pnbustext_datos_texto_t, texto_codigo));
    lista_columnaAnade(lista, codigo);
    // Each column added below takes over as sort column, so the last one wins. With descriptions
    // and a count title but no additional texts, the list is sorted by the count.
    b->columna_organizar = codigo;
    if (b->hay_descripcion) {
        Columna_t* c = columna_texto(b->titulo_descripcion, offsetof(pnbustext_datos_texto_t, descripcion));
        lista_columnaAnade(lista, c);
        b->columna_organizar = c;
    }
    // This column depends on its title alone, unlike the description and additional columns, which
    // depend on the texts appended.
    if (widestr_nousar_hay_texto(b->titulo_num_instancias) == CIERTO) {
        Columna_t* c = lista_nousar_columnaCreaU(b->titulo_num_instancias, pnbustxt_tipo_columna,
                                                 offsetof(pnbustext_datos_texto_t, num_instancias), nullptr,
                                                 vk_campo::entero, FALSO, CIERTO);
        lista_columnaAlinearIzquierda(c);
        lista_columnaAnade(lista, c);
        b->columna_organizar = c;
    }
    if (b->hay_adicional) {
        Columna_t* c = columna_texto(b->titulo_adicional, offsetof(pnbustext_datos_texto_t, adicional));
        lista_columnaAnade(lista, c);
        b->columna_organizar = c;
    }
    rcpcomun_setReceptorDobleClickListaAceptada(lista);
    return pnpanel_encapsula_comp_en_bordes(comp);
}

// Keys of the filter edit, once the edit has taken them.
void receptor_tecla_filtro(Evento_t* evento, callback_t* filtro, Lista_t* lista)
{
    switch (evttecla_getCodigo(evento)) {
    // Without a list the key does nothing here. With one, it moves the focus there and is consumed
    // so that it is not handled a second time.
    case vk_codigo_tecla::abajo:
        if (lista != nullptr) {
            // Down lands on the first row when none is selected, as it
            // would had the list had the focus already.
            if (lista_getIndiceSeleccionado(lista) == VK_NINGUNO && lista_getNumFilas(lista) > 0)
                lista_setIndiceSeleccionado(lista, 0);
            comp_setFoco(lista_getComp(lista));
            evttecla_consume(evento);
        }
        return;
    // These keys move within the edit without changing its text, so there is nothing to filter.
    case vk_codigo_tecla::arriba:
    case vk_codigo_tecla::izquierda:
    case vk_codigo_tecla::derecha:
    case vk_codigo_tecla::inicio:
    case vk_codigo_tecla::fin: return;
    // Any other key fires the callback, whether or not it changed the text, so a callback passed
    // in must cope with repeated calls for the same text.
    default: callback_nousar_lanza_void(filtro);
    }
}

// Acceptance needs a selected row whose text is selectable; an empty list or a selection beyond
// the shown rows refuses it.
qzbool se_puede_finalizar(pnbustxt_t* b)
{
    const uint32_t i = lista_getIndiceSeleccionado(b->lista);
    const ArrPuntero filas = b->datos_textos_filtrados;
    if (i == VK_NINGUNO || i >= arr_NumElemsPuntero(filas))
        return FALSO;
    return fila(filas, i)->seleccionable == CIERTO ? CIERTO : FALSO;
}

// The copy has its own strings and icon, because the original goes with the search record. Whoever
// receives it frees it with pnbustext_destruye_datos_texto.
pnbustext_datos_texto_t* copia_profunda(const pnbustext_datos_texto_t* d)
{
    auto* c = vk::make<pnbustext_datos_texto_t>();
    c->texto_codigo = vk::copy_or_null(d->texto_codigo);
    c->descripcion = vk::copy_or_null(d->descripcion);
    c->num_instancias = d->num_instancias;
    c->adicional = vk::copy_or_null(d->adicional);
    c->icono = imagen_copia_opcional(d->icono);
    c->es_directorio = d->es_directorio;
    c->seleccionable = d->seleccionable;
    c->indice = d->indice;
    return c;
}

void receptor_aceptar(Evento_t*, pnbustxt_t* b, WCHAR** texto, uint32_t* indice, pnbustext_datos_texto_t** elegido)
{
    // Each of the three results is optional. The caller's old string is freed before it is
    // replaced, so `*texto` must be an owned string or null, not a literal.
    if (texto != nullptr) {
        widestr_nousar_destruye(texto, vk_modulo, __LINE__);
        *texto = vk::copy_or_null(b->texto_filtro);
    }
    const ArrPuntero filas = b->datos_textos_filtrados;
    const pnbustext_datos_texto_t* d = nullptr;
    if (b->ind_fila_seleccionada != VK_NINGUNO && b->ind_fila_seleccionada < arr_NumElemsPuntero(filas))
        d = fila(filas, b->ind_fila_seleccionada);
    // Without a valid row the caller gets VK_NINGUNO and a null copy, never a leftover from an
    // earlier accept.
    if (indice != nullptr)
        *indice = d != nullptr ? d->indice : VK_NINGUNO;
    if (elegido != nullptr) {
        // A second accept of the same panel replaces what the first gave.
        if (*elegido != nullptr)
            pnbustext_destruye_datos_texto(elegido);
        *elegido = d != nullptr ? copia_profunda(d) : nullptr;
    }
}

} // namespace

// Takes over `filtro` whatever the outcome: it is destroyed at once on a bad argument and
// otherwise with the panel. The edit writes to `*texto` directly, so that variable must outlive
// the panel. `lista` only serves the Down key and may be null.
Panel_t* pnbustxt_panel_solo_edit_texto_fitro(WCHAR** texto, uint32_t ancho, qzbool filtrar_al_escribir, Lista_t* lista,
                                              callback_t* filtro, EditText_t** edit)
{
    if (texto == nullptr || filtro == nullptr) {
        callback_nousar_destruye(&filtro);
        REPORT_TEXT(texto == nullptr ? "(texto) != NULL" : "(filtro) != NULL");
        return nullptr;
    }
    EditText_t* e = nousar_edittext_creaConDato_u("txt_busc", texto, ancho);
    Panel_t* panel = panel_creaConDisposicion("texto_buscar", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, edittext_getComp(e), vk_borde::centro);
    // Exactly one trigger is installed, the key receiver or the apply button, so with the button
    // typing alone never filters.
    if (filtrar_al_escribir == CIERTO) {
        comp_anadeReceptorTeclaTrasControl(edittext_getComp(e),
                                           rcptecla_creaConDato(0, 0, &vk::adapter<receptor_tecla_filtro>,
                                                                vk::block<receptor_tecla_filtro>(filtro, lista)));
    } else {
        Componente_t* aplicar = boton_creaPequeno_u("aplicar", nousar_msglocal_original_u(msg_pnbustxt_aplicar),
                                                    rcpcomun_creaReceptorAccionCallback(filtro));
        panel_anadeEnBorde(panel, aplicar, vk_borde::este);
    }
    if (edit != nullptr)
        *edit = e;
    // The key receiver or button only borrows the callback; tying it to the panel gives it a
    // single owner.
    rcpcomun_nousar_destruyeDatoAsociadoCallback(panel_getComp(panel), filtro);
    return panel;
}

Panel_t* pnbustxt_panel(pnbustxt_t* pnbustxt, WCHAR** texto, uint32_t* indice, qzbool filtrar_inicial,
                        pnbustext_datos_texto_t** elegido)
{
    REQUIRE_NOT_NULL_OR(pnbustxt, nullptr);
    pnbustxt_t* b = pnbustxt;
    // Has to come before the edit is built, because that is when the key receiver or the button is
    // chosen.
    if (b->datos_textos.size() > max_textos_filtrado_al_escribir)
        b->filtrar_al_escribir = FALSO;
    if (texto != nullptr) {
        widestr_nousar_destruye(&b->texto_filtro, vk_modulo, __LINE__);
        // The edit works on a copy, so the caller's text stays as it was unless the dialog is
        // accepted. A null `texto` keeps the filter already in the record.
        b->texto_filtro = vk::copy_or_empty(*texto);
    }
    if (indice != nullptr)
        b->indice_inicial = *indice;
    // receptor_aceptar frees whatever `*elegido` holds, so it must start as null and not as an
    // uninitialised pointer.
    if (elegido != nullptr)
        *elegido = nullptr;
    b->filtrar_inicial = filtrar_inicial == CIERTO;

    // Comes before the filter edit, whose key receiver is given `b->lista`, a pointer that is set
    // only here.
    Panel_t* lista = panel_lista(b);
    if (lista == nullptr)
        return nullptr;
    Panel_t* filtro =
        pnbustxt_panel_solo_edit_texto_fitro(&b->texto_filtro, b->ancho_minimo_edit_texto, b->filtrar_al_escribir,
                                             b->lista, vk::callback<refiltra>(b), &b->edit_texto);
    pnpanel_pon_titulo_negrita_a_panel_u(nousar_msglocal_original_u(msg_pnbustxt_texto_a_buscar), &filtro);
    Panel_t* panel = pnpanel_crea_en_bordes_2_norte_centro("selec_texto", filtro, lista, margen_entre_celdas);

    // The first filling needs both the list and the edit, since it reads the starting text from
    // the edit.
    rellena_lista(b, true);
    Componente_t* comp = panel_getComp(panel);
    vk::can_finish<se_puede_finalizar>(comp, b);
    // The three addresses are kept until the user accepts, so the caller's variables must live as
    // long as the panel.
    vk::on_event<receptor_aceptar>(comp, vk_evento::aceptado, b, texto, indice, elegido);
    // From here on the record goes with the panel and must not be used after the panel is gone.
    vk::tie(comp, b);
    return panel;
}

// Works only after pnbustxt_panel has created the list. The receiver is taken over in either case,
// so a refused one is destroyed here.
void pnbustxt_append_receptor_seleccion(pnbustxt_t* pnbustxt, ReceptorItemSel_t* receptor)
{
    if (pnbustxt == nullptr || pnbustxt->lista == nullptr) {
        rcp_destruye(&receptor);
        REPORT_TEXT(pnbustxt == nullptr ? "(pnbustxt) != NULL" : "(pnbustxt->lista) != NULL");
        return;
    }
    lista_anadeReceptorDeFila(pnbustxt->lista, receptor);
}

// Returns CIERTO only if the dialog was accepted. Otherwise the caller's text and index keep their
// values, while the chosen text stays null as pnbustxt_panel left it.
uint16_t pnbustxt_lanza_dialogo_buscar(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel)
{
    REQUIRE_NOT_NULL_OR(panel, FALSO);
    const WCHAR* t = titulo != nullptr ? titulo : nousar_original_u(msg_botones_buscar);
    // The user may leave without a choice; OK stays refused while no
    // selectable row is selected.
    return dlgokcan_lanzaDialogoAceptado_u(nombre, padre, t, panel, CIERTO) == vk_respuesta_aceptar ? CIERTO : FALSO;
}
