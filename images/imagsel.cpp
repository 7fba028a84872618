// Image selectors: an inline grid of picture buttons, or one button that
// opens that grid in a dialog.
#include "images/imagbot_interno.h"
#include "images/imagsel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <initializer_list>
#include <string>

using namespace vk::imagsel;
using namespace vk::imagbot;

// Builds a selector over an array of pictures, either as a grid of buttons or as one button that
// opens such a grid in a dialog. Presses change a working choice on the heap, and the caller's
// variable receives it only when the aceptado event reaches acepta_eleccion. In the button mode
// this happens twice: the dialog's grid writes to the button's working choice, and the button's
// panel later writes to the caller. The public builders end in crea_selector, which owns the array
// until a panel exists and then hands it to that panel.
VK_MODULO("imagsel (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_array = "ArrEstructura(imagsel_t) *";
constexpr const char* tipo_entrada = "struct imagsel_t *";
/// Look of the selector button of mode 1.
constexpr uint32_t estilo_boton_seleccionado = 2;

/// An array of entries held by the selector's builders.
using Entradas = vk::OwnedRecords<&destruye_entrada>;

} // namespace

/// The selector's working choice: the caller's variable changes only on
/// accept.
namespace {

struct i_datos_panel_t
{
    // A position in the array. Both builders overwrite this start value with the caller's choice
    // at once.
    uint32_t seleccionado = VK_NINGUNO;
};

} // namespace
VK_TYPE_TAG(i_datos_panel_t);

namespace {

// The bounds-checked way to an entry: with 6 entries, position 5 is the last that gives one and 6
// gives null. Callers must test the result, as a choice can lie outside the array.
imagsel_t* entrada(ArrPuntero array, uint32_t i)
{
    if (array == nullptr || i >= arr_NumElemsPuntero(array))
        return nullptr;
    return static_cast<imagsel_t*>(arr_GetPunteroConTipo(array, i, tipo_entrada));
}

// Frees the array together with its entries once a panel holds it; until then an Entradas object
// does the same work.
void destruye_array(void** array)
{
    vk::destroy_records<&destruye_entrada>(reinterpret_cast<ArrPuntero*>(array));
}

// Runs on acceptance only, so a cancelled dialog leaves the caller's variable untouched. The
// variable is kept by address and has to outlive the panel.
void acepta_eleccion(Evento_t*, uint32_t* eleccion, i_datos_panel_t* seleccionado)
{
    REQUIRE_NOT_NULL(eleccion);
    REQUIRE_NOT_NULL(seleccionado);
    *eleccion = seleccionado->seleccionado;
}

using func_boton_t = Panel_t* (*)(ArrPuntero, uint32_t, qzbool, i_datos_panel_t*, ArrPuntero, int32_t, qzbool, qzbool);

Panel_t* boton_de_imagen(ArrPuntero array, uint32_t i, qzbool pulsado, i_datos_panel_t* seleccionado,
                         ArrPuntero dinamicos, int32_t aspecto, qzbool margen_extra, qzbool cerrar_al_pulsar);

// A press replaces only the two buttons whose state changes.
void pulsa_imagen(Evento_t* evento, ArrPuntero array, uint32_t i, i_datos_panel_t* ind_boton_seleccionado,
                  ArrPuntero dinamicos, func_boton_t func_crea_panel_boton, int32_t aspecto, qzbool margen_extra,
                  qzbool cerrar_al_pulsar)
{
    REQUIRE_NOT_NULL(ind_boton_seleccionado);
    REQUIRE_NOT_NULL(func_crea_panel_boton);
    // Asked before the pressed button is replaced, which takes it out of the dialog.
    Dialogo_t* dialogo = dialogo_getDialogoAccion(evento);
    const uint32_t anterior = ind_boton_seleccionado->seleccionado;
    // Pressing the button that is already chosen rebuilds nothing, yet it can still close the
    // dialog below.
    if (i != anterior) {
        // The starting choice may be no position of the array, in which case no button is down and
        // there is none to release. Example with 6 pictures: choice 2, press on 4; slot 2 gets a
        // raised button, slot 4 a pressed one and the working choice becomes 4.
        if (anterior < arr_NumElemsPuntero(array))
            panel_cambia_panel_dinamico(static_cast<Panel_t*>(arr_GetPunteroConTipo(dinamicos, anterior)),
                                        func_crea_panel_boton(array, anterior, FALSO, ind_boton_seleccionado, dinamicos,
                                                              aspecto, margen_extra, cerrar_al_pulsar));
        panel_cambia_panel_dinamico(static_cast<Panel_t*>(arr_GetPunteroConTipo(dinamicos, i)),
                                    func_crea_panel_boton(array, i, CIERTO, ind_boton_seleccionado, dinamicos, aspecto,
                                                          margen_extra, cerrar_al_pulsar));
        // Stored before the dialog is ended, because acepta_eleccion reads it when the acceptance
        // arrives.
        ind_boton_seleccionado->seleccionado = i;
    }
    if (cerrar_al_pulsar == CIERTO)
        dlgokcan_finalizar(dialogo, vk_respuesta_aceptar);
}

Panel_t* boton_de_imagen(ArrPuntero array, uint32_t i, qzbool pulsado, i_datos_panel_t* seleccionado,
                         ArrPuntero dinamicos, int32_t aspecto, qzbool margen_extra, qzbool cerrar_al_pulsar)
{
    imagsel_t* datos_imagen = entrada(array, i);
    REQUIRE_NOT_NULL_OR(datos_imagen, nullptr);
    // The builder hands its own address to the receiver, so that pulsa_imagen can make replacement
    // buttons that react to presses in the same way.
    const func_boton_t constructor = &boton_de_imagen;
    ReceptorAccion_t* receptor = vk::action_receiver<pulsa_imagen>(array, i, seleccionado, dinamicos, constructor,
                                                                   aspecto, margen_extra, cerrar_al_pulsar);
    // The button gets a copy of the picture: the entry keeps its own, which is needed again each
    // time the button is rebuilt. The entry's text appears only as a tooltip.
    Panel_t* boton = imagbot_crea_boton_imagen(
        std::to_string(i).c_str(), imagen_copia(datos_imagen->imagen),
        {.texto = u"", .tooltip = datos_imagen->texto, .pulsado = pulsado, .aspecto = aspecto, .receptor = receptor});
    if (margen_extra == CIERTO) {
        // From here the wrapping panel is what goes into the slot, so the frame is rebuilt along
        // with the button.
        boton = pnpanel_encapsula_panel_pegado(boton);
        panel_setMarco(boton, pnpaleta_tamano(vk_tamano::marco_pequeno));
    }
    return boton;
}

// The shape and look that both builders pass on. The mode is absent because crea_selector has
// already decided on it.
struct Rejilla
{
    uint32_t filas, columnas;
    int32_t aspecto;
    qzbool margen_extra, cerrar_al_pulsar;
};

Panel_t* crea_rejilla(uint32_t* eleccion, ArrPuntero array, const Rejilla& r)
{
    REQUIRE_NOT_NULL_OR(eleccion, nullptr);
    // One working choice for the whole grid, on the heap because the button receivers and the
    // accept handler use it after this function returns.
    auto* seleccionado = vk::make<i_datos_panel_t>();
    seleccionado->seleccionado = *eleccion;
    Panel_t* rejilla = panel_creaConDisposicion("botones", dispcaja_creaGridColumnasIguales(r.filas, r.columnas));
    const uint32_t n = arr_NumElemsPuntero(array);
    // Given its full size at once. The buttons receive this array while its slots are still being
    // filled, which works because they read it only when pressed.
    ArrPuntero dinamicos = arr_CreaPunteroConTipo(n);
    uint32_t fila = 0, columna = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const std::string nombre = std::to_string(i);
        // Each grid position holds a dynamic panel that stays in place while its content is
        // exchanged, so a press never has to lay out the grid again.
        Panel_t* dinamico = panel_crea_dinamico(nombre.c_str());
        panel_cambia_panel_dinamico(dinamico,
                                    boton_de_imagen(array, i, i == *eleccion ? CIERTO : FALSO, seleccionado, dinamicos,
                                                    r.aspecto, r.margen_extra, r.cerrar_al_pulsar));
        arr_SetPunteroConTipo(dinamicos, i, dinamico);
        panel_setEnGrid(rejilla, fila, columna, dinamico);
        // Fills row by row: with 3 columns, entry 2 ends row 0 and entry 3 goes to row 1, column
        // 0.
        if (++columna == r.columnas) {
            columna = 0;
            ++fila;
        }
    }
    Componente_t* comp = panel_getComp(rejilla);
    // The slot array has to last as long as the grid, since every button's receiver refers to it.
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, dinamicos, nullptr);
    vk::on_event<acepta_eleccion>(comp, vk_evento::aceptado, eleccion, seleccionado);
    // The working choice belongs to the grid panel and goes with it; no handler may free it, as
    // they all share it.
    vk::tie(comp, seleccionado);
    return rejilla;
}

// The press of the mode-1 button: the grid in a dialog over the button's
// working choice.
void pulsa_seleccion(Evento_t* evento, i_datos_panel_t* seleccionado, uint32_t filas, uint32_t columnas,
                     ArrPuntero array, Componente_t* boton, int32_t aspecto, qzbool margen_extra)
{
    REQUIRE_NOT_NULL(seleccionado);
    // The grid treats the button's working choice as its caller's variable. Closing on press is
    // forced here, so one click both picks and accepts.
    Panel_t* rejilla =
        crea_rejilla(&seleccionado->seleccionado, array, {filas, columnas, aspecto, margen_extra, CIERTO});
    // Any other answer leaves the button's picture and working choice as they were.
    if (dlgokcan_lanzaAceptado("seleccion", dialogo_getDialogoAccion(evento), u"", rejilla, FALSO, 0) !=
        vk_respuesta_aceptar)
        return;
    // Read after the dialog has closed, when the grid's accept handler has already written the new
    // position.
    imagsel_t* elegida = entrada(array, seleccionado->seleccionado);
    REQUIRE_NOT_NULL(elegida);
    if (elegida->texto != nullptr)
        comp_setToolTip_u(boton, elegida->texto);
    comp_setIcono(boton, imagen_copia(elegida->imagen));
}

Panel_t* crea_boton_seleccion(uint32_t* eleccion, ArrPuntero array, const Rejilla& r)
{
    REQUIRE_NOT_NULL_OR(eleccion, nullptr);
    // Unlike the grid, the button must show a picture from the start, so a choice outside the
    // array is refused. The null result makes crea_selector destroy the array.
    imagsel_t* imagen_seleccionada = entrada(array, *eleccion);
    REQUIRE_NOT_NULL_OR(imagen_seleccionada, nullptr);
    // Allocated after the checks, so the early returns have nothing to free.
    auto* seleccionado = vk::make<i_datos_panel_t>();
    seleccionado->seleccionado = *eleccion;
    Componente_t* boton = boton_creaConImagen("seleccionado", "", imagen_copia(imagen_seleccionada->imagen),
                                              estilo_boton_seleccionado, nullptr);
    if (imagen_seleccionada->texto != nullptr)
        comp_setToolTip_u(boton, imagen_seleccionada->texto);
    // The array is only borrowed by the receiver; crea_selector ties it to the panel returned
    // here, which keeps it alive for later presses.
    vk::on_action<pulsa_seleccion>(boton, seleccionado, r.filas, r.columnas, array, boton, r.aspecto, r.margen_extra);
    Panel_t* panel = panel_crea("seleccion");
    panel_anade(panel, boton);
    Componente_t* comp = panel_getComp(panel);
    vk::on_event<acepta_eleccion>(comp, vk_evento::aceptado, eleccion, seleccionado);
    vk::tie(comp, seleccionado);
    return panel;
}

// Builds the entries by asking the two functions for the text and picture of each value. The
// stored choice is a position, so values must run 0, 1, 2 and so on for position and value to be
// the same number.
Panel_t* crea_rejilla_fija(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                           imagsel_func_imagen_valor_t func_imagen_valor, uint32_t filas, uint32_t columnas,
                           std::initializer_list<uint32_t> valores)
{
    Entradas datos_imagenes{arr_CreaPunteroConTipo(0, tipo_entrada)};
    for (uint32_t valor : valores) {
        // Tested before the picture is requested, so none is left over on refusal. With values 0
        // and 2, the second finds one entry in the array, 2 differs from 1, and the entry already
        // made is destroyed with datos_imagenes.
        if (valor != arr_NumElemsPuntero(datos_imagenes) || func_imagen_valor == nullptr) {
            if (func_imagen_valor == nullptr)
                REPORT_TEXT("(func_imagen_valor) != NULL");
            else
                REPORT_TEXT("valor == arr_NumElemsPunteroST(datos_imagenes, imagsel_t)");
            return nullptr;
        }
        Imagen_t* imagen = func_imagen_valor(valor);
        // The wide text is a temporary that lasts until the end of this call, which is enough
        // because the entry keeps its own copy.
        if (func_texto != nullptr)
            imagsel_append_imagen_u(datos_imagenes, vk::Wide{func_texto(valor)}, imagen);
        else
            imagsel_append_imagen_u(datos_imagenes, nullptr, imagen);
    }
    // Released first because crea_selector takes the array over even when it fails; keeping it
    // here too would destroy it twice.
    ArrPuntero entregado = datos_imagenes.release();
    return crea_selector(&entregado, eleccion,
                         {.modo = modo, .filas = filas, .columnas = columnas, .aspecto = imagbot_aspecto::foto_gris});
}

} // namespace

void vk::imagsel::destruye_entrada(void** entrada_pp)
{
    auto** datos_imagen = reinterpret_cast<imagsel_t**>(entrada_pp);
    REQUIRE_NOT_NULL(datos_imagen);
    REQUIRE_NOT_NULL(*datos_imagen);
    // Picture and text go before the entry, whose fields hold the only pointers to them.
    imagen_destruye_opcional(&(*datos_imagen)->imagen);
    widestr_nousar_destruye(&(*datos_imagen)->texto, vk_modulo, __LINE__);
    vk::destroy(datos_imagen);
}

// Takes over the picture but copies the text. A null text stays null and gives a button without a
// tooltip.
void imagsel_append_imagen_u(ArrEstructura_imagsel_t array, const WCHAR* texto, Imagen_t* imagen)
{
    if (array == nullptr) {
        // The picture was handed over: without an array to keep it, it is freed.
        imagen_destruye_opcional(&imagen);
        REQUIRE_NOT_NULL(array);
    }
    auto* e = vk::make<imagsel_t>();
    e->texto = vk::copy_or_null(texto);
    e->imagen = imagen;
    arr_AppendPunteroConTipo(array, e, tipo_entrada);
}

Panel_t* vk::imagsel::crea_selector(ArrEstructura_imagsel_t* datos_imagenes, uint32_t* eleccion,
                                    const OpcionesSelector& o)
{
    REQUIRE_NOT_NULL_OR(datos_imagenes, nullptr);
    // Taken over: a selector that cannot be built destroys it.
    Entradas array{*datos_imagenes};
    const Rejilla r{o.filas, o.columnas, o.aspecto, o.margen_extra, o.cerrar_al_pulsar};
    Panel_t* panel = nullptr;
    switch (o.modo) {
    case imagsel_modo::en_linea: panel = crea_rejilla(eleccion, *datos_imagenes, r); break;
    case imagsel_modo::boton_y_dialogo: panel = crea_boton_seleccion(eleccion, *datos_imagenes, r); break;
    default: REPORT_UNHANDLED(); break;
    }
    // On failure the array is still held by the local owner, whose destructor frees it with its
    // entries.
    if (panel == nullptr)
        return nullptr;
    // Ownership moves only now that there is a panel to carry it; the builders above merely
    // borrowed the array.
    comp_destruyeDato(panel_getComp(panel), tipo_array, array.release(), &destruye_array);
    return panel;
}

Panel_t* imagsel_panel(ArrEstructura_imagsel_t* datos_imagenes, uint32_t modo, uint32_t columnas, qzbool margen_extra,
                       qzbool cerrar_al_pulsar, uint32_t* eleccion)
{
    REQUIRE_NOT_NULL_OR(datos_imagenes, nullptr);
    const uint32_t num_imagenes = arr_NumElemsPuntero(*datos_imagenes);
    // Zero columns must be stopped here, since the row count below divides by them.
    if (num_imagenes == 0 || columnas == 0) {
        REPORT_TEXT(num_imagenes == 0 ? "num_imagenes > 0" : "columnas > 0");
        // The array was handed over: a refused one is destroyed, not lost.
        const Entradas rechazado{*datos_imagenes};
        return nullptr;
    }
    // Divides as double and rounds up so that a partly filled last row counts: 7 pictures in 3
    // columns give 3 rows, 6 give 2.
    const auto filas = static_cast<uint32_t>(CEIL(static_cast<double>(num_imagenes) / columnas));
    return crea_selector(datos_imagenes, eleccion,
                         {.modo = modo,
                          .filas = filas,
                          .columnas = columnas,
                          .aspecto = imagbot_aspecto::foto,
                          .margen_extra = margen_extra,
                          .cerrar_al_pulsar = cerrar_al_pulsar});
}

// This and the builders below fix the grid's shape by their name. The values must be passed as 0,
// 1 and so on in order, and their number equals rows times columns.
Panel_t* imagsel_nousar_crea_1x2(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1)
{
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 1, 2, {v0, v1});
}

Panel_t* imagsel_nousar_crea_1x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2)
{
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 1, 3, {v0, v1, v2});
}

Panel_t* imagsel_nousar_crea_2x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2,
                                 uint32_t v3, uint32_t v4, uint32_t v5)
{
    // Value 4 lands in row 1, column 1 of the inline grid.
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 2, 3, {v0, v1, v2, v3, v4, v5});
}

Panel_t* imagsel_nousar_crea_3x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2,
                                 uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8)
{
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 3, 3, {v0, v1, v2, v3, v4, v5, v6, v7, v8});
}

Panel_t* imagsel_nousar_crea_3x4(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2,
                                 uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8,
                                 uint32_t v9, uint32_t v10, uint32_t v11)
{
    // Rows come before columns in the arguments: 3 rows of 4, so value 7 closes row 1.
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 3, 4,
                             {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11});
}

Panel_t* imagsel_nousar_crea_16_4x4(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                    imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2,
                                    uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8,
                                    uint32_t v9, uint32_t v10, uint32_t v11, uint32_t v12, uint32_t v13, uint32_t v14,
                                    uint32_t v15)
{
    return crea_rejilla_fija(eleccion, modo, func_texto, func_imagen, 4, 4,
                             {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15});
}

Panel_t* imagsel_nousar_crea_4x5(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                 imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1, uint32_t v2,
                                 uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8,
                                 uint32_t v9, uint32_t v10, uint32_t v11, uint32_t v12, uint32_t v13, uint32_t v14,
                                 uint32_t v15, uint32_t v16, uint32_t v17, uint32_t v18, uint32_t v19)
{
    // With 5 columns, value 13 lands in row 2, column 3.
    return crea_rejilla_fija(
        eleccion, modo, func_texto, func_imagen, 4, 5,
        {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19});
}
