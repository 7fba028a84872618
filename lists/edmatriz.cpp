// The matrix editors: the table over the rows, its panel, the dialog around
// it and the seven exports.
#include "lists/edmatriz_interno.h"

#include "vormika/pnlstbt.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/glifora2.h"
#include "platform/velkit.h"

// Edits a matrix through temporary row records instead of working on the caller's arrays directly.
// The options of an export are turned into rows, crea_panel shows them in a list with an Editor
// record beside it, and escribe_filas carries them back once the user accepts. The dialog exports
// all run through edita, which owns the rows for the length of the call. The panel exports go
// through panel_doubles, where the panel outlives the call, so rows and write-back are attached to
// its component.
VK_MODULO("edmatriz (VORMIKA.DLL)")

namespace vk::edmatriz {

namespace {

constexpr uint32_t ancho_lista = 400;
constexpr uint32_t alto_lista = 200;

/// The settings of prices: any amount a price list holds, to a hundredth of
/// a cent, without unit.
struct Ajustes
{
    double minimo, maximo, precision;
    uint32_t unidad;
};
constexpr Ajustes ajustes_precios{-1e9, 1e9, 0.0001, VK_SIN_UNIDAD};

/// An editable boolean matrix with no true cell needs the user's word.
qzbool booleanos_con_contenido(Lista_t* lista)
{
    // The name of the row type is the key under which the list hands out its records, so it has to
    // belong to the same matrix type as the cast below.
    const char* tipo_fila = nombres_de(TipoMatriz::booleanos).tipo_fila;
    const uint32_t num_filas = lista_getNumFilas(lista);
    for (uint32_t i = 0; i < num_filas; ++i) {
        const auto* linea = static_cast<const i_linea_QZBOOLs_t*>(lista_filaObtener2(lista, i, tipo_fila));
        // A row that cannot be fetched refuses the acceptance without asking anything.
        REQUIRE_NOT_NULL_OR(linea, FALSO);
        // One true cell in any row settles the matter, and the question is skipped. A list without
        // rows never gets here and goes straight to the question.
        if (arr_ExisteBOOL(linea->celdas, CIERTO, nullptr) == CIERTO)
            return CIERTO;
    }
    // Only the answer 1 lets the dialog finish; any other result keeps it open with the values as
    // they are.
    return dlgavis_preguntar(lista_getDialogo(lista), "La función booleana NO posee contenido. ¿Deseas continuar?") == 1
               ? CIERTO
               : FALSO;
}

/// The panel "matriz" over `filas`, which stay the caller's; the editor's
/// record is tied to it. `*lista` receives its list.
Panel_t* crea_panel(const Opciones& o, ArrPuntero filas, Lista_t** lista_creada)
{
    const Nombres nombres = nombres_de(o.tipo);
    Lista_t* lista = nullptr;
    // The list receives the functions to copy, destroy and compare a row because it edits a
    // working copy. What the user types reaches `filas` only when the list is accepted, which is
    // why callers read `filas` after that moment.
    lista_nousar_crea(nombres.nombre_lista, filas, nullptr, 0, nombres.tipo_fila, ancho_lista, alto_lista,
                      vk_seleccion_lista::varias_filas, copia_fila_de(o.tipo), destruye_fila_de(o.tipo),
                      compara_fila_de(o.tipo), FALSO, nullptr, &lista, CIERTO);
    // Nothing else has been built at this point, and the rows are still the caller's to destroy.
    REQUIRE_NOT_NULL_OR(lista, nullptr);
    // A row's position is its matrix row: matching takes row 0 as the source and the searches walk
    // downwards from the selection. Sorting would break that order.
    lista_setOrdenable(lista, FALSO);

    // Column setup and buttons keep this raw pointer, so the record must live as long as the
    // panel. It is filled before anade_columnas, which reads the list from it.
    auto* editor = vk::make<Editor>();
    editor->tipo = o.tipo;
    editor->lista = lista;
    // The column titles decide the width of the matrix. With three titles the button loops visit
    // matrix columns 0 to 2, and the list has four columns counting the one for row titles.
    editor->num_columnas = arr_NumElemsCADENA(o.titulos_columnas);
    editor->es_compatible = o.es_compatible;
    anade_columnas(editor, o);

    Panel_t* panel = panel_creaConDisposicion("matriz", dispborde_creaDisposicionEnBordes());
    if (o.editable == CIERTO) {
        // Both stay null for booleans, so the toolbar gets no clipboard functions for that type.
        pnlstbt_func_copiar_al_portapapeles_t copia = nullptr;
        pnlstbt_func_actualizar_desde_portapapeles_t actualiza = nullptr;
        if (o.tipo == TipoMatriz::cadenas) {
            copia = &copia_al_portapapeles_cadenas;
            actualiza = &actualiza_desde_portapapeles_cadenas;
        } else if (o.tipo == TipoMatriz::doubles) {
            copia = &copia_al_portapapeles_doubles;
            actualiza = &actualiza_desde_portapapeles_doubles;
        }
        // The toolbar panel takes the list in, so here the list reaches the outer panel through
        // it. The read-only branch adds the list's own component instead.
        Panel_t* con_barra = pnlstbt_nousar_creaListaBotonesSinDato(
            nombres.tipo_fila, lista, nombres.tipo_fila, copia, nullptr, actualiza, nullptr, FALSO, nullptr, FALSO,
            nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, CIERTO, CIERTO, CIERTO);
        panel_anadeEnBorde(panel, panel_getComp(con_barra), vk_borde::centro);
        // Whether a compatibility array was given, not what it holds, decides if the buttons about
        // incompatible cells may appear.
        panel_anadeEnBorde(panel, panel_getComp(crea_botones(editor, o.compatibles != nullptr)), vk_borde::sur);
    } else {
        panel_anadeEnBorde(panel, lista_getComp(lista), vk_borde::centro);
    }
    // From here the panel's component owns the editor, which keeps the pointer held by the button
    // receivers valid while the panel exists.
    vk::tie(panel_getComp(panel), editor);
    if (lista_creada != nullptr)
        *lista_creada = lista;
    return panel;
}

/// Runs the dialog; the caller's values are written when it is accepted.
void edita(Dialogo_t* padre, const char* titulo, const Opciones& o)
{
    // The rows belong to this function until the end, so each way out after this point has to
    // destroy them.
    ArrPuntero filas = crea_filas(o);
    if (filas == nullptr)
        return;
    Lista_t* lista = nullptr;
    Panel_t* panel = crea_panel(o, filas, &lista);
    if (panel == nullptr) {
        destruye_filas(&filas, o.tipo);
        return;
    }
    // The question about an empty matrix makes sense only if the user can fill it, so a read-only
    // boolean matrix is accepted without it.
    if (o.tipo == TipoMatriz::booleanos && o.editable == CIERTO && o.vacio_permitido != CIERTO)
        vk::can_finish<booleanos_con_contenido>(panel_getComp(panel), lista);
    // With any other answer the caller's array is not written.
    if (dlgokcan_lanzaDialogoCambios("ed_matriz", padre, vk::Wide{titulo}, panel, CIERTO) == vk_respuesta_aceptar)
        escribe_filas(filas, o);
    destruye_filas(&filas, o.tipo);
}

void edita_doubles(Dialogo_t* padre, const char* titulo, Opciones o)
{
    const double precision = o.precision;
    // tiene_valor counts a number within Eps of zero as no value. A step of at least ten times Eps
    // keeps the smallest non-zero entry clear of that margin.
    REQUIRE(precision >= 10. * Eps);
    edita(padre, titulo, o);
}

void destruye_filas_doubles(void** filas)
{
    // The component's destroy hook passes just the address of the pointer, so the matrix type is
    // fixed here instead of being an argument.
    destruye_filas(reinterpret_cast<ArrPuntero*>(filas), TipoMatriz::doubles);
}

/// Each time the dialog holding a number panel is accepted, the list has
/// already written its working copy into the rows.
void escribe_al_aceptar(Evento_t*, ArrPuntero filas, ArrDouble valores)
{
    // The event carries only the rows and the target array, so the options are rebuilt with just
    // those. The rows are not destroyed here: they stay with the component, and the panel may be
    // accepted again.
    Opciones o;
    o.tipo = TipoMatriz::doubles;
    o.doubles = valores;
    escribe_filas(filas, o);
}

// The caller gets a panel that is still in use after the return. `valores` is kept by pointer for
// the write on acceptance, so that array must outlive the panel.
Panel_t* panel_doubles(ArrCADENA titulos_filas, ArrCADENA titulos_columnas, ArrDouble valores, ArrBool compatibles,
                       ArrULong colores, qzbool editable, bool por_colores)
{
    const Opciones o{.tipo = TipoMatriz::doubles,
                     .titulos_filas = titulos_filas,
                     .titulos_columnas = titulos_columnas,
                     .doubles = valores,
                     .compatibles = compatibles,
                     .colores = colores,
                     .minimo = ajustes_precios.minimo,
                     .maximo = ajustes_precios.maximo,
                     .precision = ajustes_precios.precision,
                     .unidad = ajustes_precios.unidad,
                     .editable = editable,
                     .por_colores = por_colores};
    ArrPuntero filas = crea_filas(o);
    if (filas == nullptr)
        return nullptr;
    Panel_t* panel = crea_panel(o, filas, nullptr);
    if (panel == nullptr) {
        // The rows are not yet attached to a component, so a failure has to free them by hand.
        destruye_filas(&filas, o.tipo);
        return nullptr;
    }
    Componente_t* comp = panel_getComp(panel);
    vk::on_event<escribe_al_aceptar>(comp, vk_evento::aceptado, filas, valores);
    // Ownership of the rows passes to the component here, and they go when it is destroyed.
    comp_destruyeDato(comp, "ArrEstructura(i_linea_doubles_t) *", filas, &destruye_filas_doubles);
    return panel;
}

} // namespace

} // namespace vk::edmatriz

using vk::edmatriz::Opciones;

void edmatriz_edita_matriz_QZBOOLs(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                   ArrCADENA titulos_columnas, ArrBool valores, qzbool editable, qzbool vacio_permitido)
{
    vk::edmatriz::edita(padre, titulo,
                        {.tipo = TipoMatriz::booleanos,
                         .titulos_filas = titulos_filas,
                         .titulos_columnas = titulos_columnas,
                         .booleanos = valores,
                         .editable = editable,
                         .vacio_permitido = vacio_permitido});
}

// `es_compatible` must be given for editing: the check on acceptance refuses a text row when the
// function is null.
void edmatriz_edita_matriz_cadenas_u(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                     ArrCADENA titulos_columnas, ArrCADENA_u valores, ArrBool compatibles,
                                     qzbool editable, fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible)
{
    vk::edmatriz::edita(padre, titulo,
                        {.tipo = TipoMatriz::cadenas,
                         .titulos_filas = titulos_filas,
                         .titulos_columnas = titulos_columnas,
                         .cadenas = valores,
                         .compatibles = compatibles,
                         .editable = editable,
                         .es_compatible = es_compatible});
}

void edmatriz_edita_matriz_cadenas(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                   ArrCADENA titulos_columnas, ArrCADENA valores, ArrBool compatibles, qzbool editable,
                                   fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible)
{
    REQUIRE_NOT_NULL(valores);
    // The user edits this wide copy, and the caller's ANSI array stays as it was until the dialog
    // has closed.
    const vk::OwnedTexts anchos{glifora2_cadenas_ANSI_a_UNICODE(valores)};
    edmatriz_edita_matriz_cadenas_u(padre, titulo, titulos_filas, titulos_columnas, anchos, compatibles, editable,
                                    es_compatible);
    // This also runs after a cancelled dialog; the wide copy is then unchanged and the original
    // texts are converted back.
    const vk::OwnedAnsiTexts ansi{glifora2_cadenas_UNICODE_a_ANSI(anchos)};
    // The array is emptied and refilled instead of being replaced, so the caller's handle stays
    // valid.
    arr_ReduceTamanyoCADENA(valores, 0);
    arr_ConcatenaCADENA(valores, ansi);
}

void edmatriz_edita_matriz_doubles(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                   ArrCADENA titulos_columnas, ArrDouble valores, ArrBool compatibles, double minimo,
                                   double maximo, double precision, uint32_t unidad, qzbool editable)
{
    vk::edmatriz::edita_doubles(padre, titulo,
                                {.tipo = TipoMatriz::doubles,
                                 .titulos_filas = titulos_filas,
                                 .titulos_columnas = titulos_columnas,
                                 .doubles = valores,
                                 .compatibles = compatibles,
                                 .minimo = minimo,
                                 .maximo = maximo,
                                 .precision = precision,
                                 .unidad = unidad,
                                 .editable = editable});
}

void edmatriz_edita_matriz_doubles_para_precios(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                                ArrCADENA titulos_columnas, ArrDouble valores, ArrBool compatibles,
                                                qzbool editable)
{
    // Prices differ from other numbers only in their fixed limits, step and unit.
    edmatriz_edita_matriz_doubles(padre, titulo, titulos_filas, titulos_columnas, valores, compatibles,
                                  vk::edmatriz::ajustes_precios.minimo, vk::edmatriz::ajustes_precios.maximo,
                                  vk::edmatriz::ajustes_precios.precision, vk::edmatriz::ajustes_precios.unidad,
                                  editable);
}

Panel_t* edmatriz_panel_edicion_matriz_double(ArrCADENA titulos_filas, ArrCADENA titulos_columnas, ArrDouble valores,
                                              ArrBool compatibles, qzbool editable)
{
    return vk::edmatriz::panel_doubles(titulos_filas, titulos_columnas, valores, compatibles, nullptr, editable, false);
}

Panel_t* edmatriz_panel_edicion_matriz_double_por_colores(ArrCADENA titulos_filas, ArrCADENA titulos_columnas,
                                                          ArrDouble valores, ArrBool compatibles, ArrULong colores,
                                                          qzbool editable)
{
    // With `por_colores` set, an incompatible cell without a value keeps its own colour instead of
    // the inactive one.
    return vk::edmatriz::panel_doubles(titulos_filas, titulos_columnas, valores, compatibles, colores, editable, true);
}
