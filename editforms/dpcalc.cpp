// The calculator dialog: fields of length values above a keypad, driven by
// the process's one calculator engine.
#include "editforms/calc.h"
#include "editforms/dpcalc_icons.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/dpcalc.h"

#include "platform/fundal.h"
#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/serixa.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/tecla.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

VK_MODULO("dpcalc (VORMIKA.DLL)")

using namespace vk::edit;

namespace {

// Each %.*f takes two arguments, the count of decimals and the number, so a call passes seven: the
// field's name, then decimals, limit and unit text, twice.
VK_MESSAGE(msg_dpcalc_rango, "dpcalc.msg", 1, 59303,
           {.es = u"El valor de '%s' debe estar entre %.*f %s y %.*f %s.",
            .en = u"The value '%s' must be between %.*f %s and %.*f %s."})
VK_MESSAGE(msg_dpcalc_titulo, "dpcalc.msg", 2, 59304, {.es = u"Calculadora", .en = u"Calculator"})

/// Layers of a field's panel.
constexpr uint32_t capa_boton = 0;
// The layer numbers follow the order in which panel_campo adds to the layered panel, the button
// first and the live display second; both places must change together.
constexpr uint32_t capa_display = 1;

/// Looks of the key buttons.
constexpr uint32_t estilo_tecla = 3;
constexpr uint32_t estilo_tecla_compacta = 2;

/// Characters wide of the live display texts.
constexpr uint32_t ancho_display = 25;
constexpr uint32_t ancho_operador = 2;

/// The key that brings the current field back to its value at opening.
constexpr char tecla_valor_inicial = 'V';
/// Decimals of the limits in the range message.
constexpr int decimales_limites = 2;

// What posicion returns for a display that is not in the list. It is the highest uint32_t, so it
// cannot be confused with a real index.
constexpr uint32_t ninguno = 0xFFFFFFFFu;

// One field of the dialog, drawn in two layers: a button with the stored value while another field
// is current, and the live engine texts while this one is.
struct display
{
    Panel_t* capas = nullptr;
    Componente_t* texto_operador = nullptr;
    Componente_t* texto_valor = nullptr;
    Componente_t* boton = nullptr;
    // In the unit shown to the user. It follows the engine only when a calculation is completed
    // without error, so half-typed digits never reach it.
    double valor = 0;
};

// State shared by the receivers of one dialog. dpcalc_lanzarCalculadora creates it before the
// panels and frees it after the dialog, because the receivers keep its address.
struct datosCalc
{
    // Freed one by one in libera. The order is that of the names, limits and values, so a position
    // here is also an index into those arrays.
    std::vector<display*> displays;
    // Null until panel_campos makes the first field current.
    display* display_actual = nullptr;
    // These three arrays stay the caller's and are only read. The limits are taken as given and
    // compared with values in the unit shown.
    ArrDouble minimos = nullptr;
    ArrDouble maximos = nullptr;
    ArrCADENA_u nombres = nullptr;
    // Already converted by a_mostrado, so going back to an initial value needs no further
    // conversion.
    vk::OwnedDoubles valores_iniciales;
    uint16_t cerrar_con_ultimo_intro = FALSO;
    // Set by rango_correcto once every field passes; the launcher reads it after the dialog closes
    // to decide whether to write the values back.
    uint16_t aceptado = FALSO;
};

/// A key button: its label, and the key it types (0: the field's value at
/// opening).
struct TeclaBoton
{
    // Also the search key of receptor_tecla_boton, so no two buttons of the tables may share a
    // label.
    const char* texto;
    char tecla;
    uint32_t estilo;
};

// Each inner array is one row of the grid, from left to right. rejilla takes the grid's size from
// the array type, here 4 rows of 3.
constexpr std::array<std::array<TeclaBoton, 3>, 4> teclado_numerico = {{
    {{{"9", '9', estilo_tecla}, {"8", '8', estilo_tecla}, {"7", '7', estilo_tecla}}},
    {{{"6", '6', estilo_tecla}, {"5", '5', estilo_tecla}, {"4", '4', estilo_tecla}}},
    {{{"3", '3', estilo_tecla}, {"2", '2', estilo_tecla}, {"1", '1', estilo_tecla}}},
    {{{"0", '0', estilo_tecla}, {".", '.', estilo_tecla}, {"=", '=', estilo_tecla}}},
}};

constexpr std::array<TeclaBoton, 3> teclado_mas = {{
    {"+", '+', estilo_tecla},
    {"+/-", calc_tecla::cambio_signo, estilo_tecla},
    {"MC", calc_tecla::memoria_borra, estilo_tecla_compacta},
}};

constexpr std::array<std::array<TeclaBoton, 3>, 3> teclado_operadores = {{
    {{{"-", '-', estilo_tecla}, {"???", 0, estilo_tecla}, {"M-", calc_tecla::memoria_menos, estilo_tecla}}},
    {{{"*", '*', estilo_tecla},
      {"C", calc_tecla::borra_entrada, estilo_tecla},
      {"M+", calc_tecla::memoria_mas, estilo_tecla}}},
    {{{"/", '/', estilo_tecla},
      {"AC", calc_tecla::borra_todo, estilo_tecla},
      {"MR", calc_tecla::memoria_recupera, estilo_tecla}}},
}};

/// The length unit of the environment's units configuration, or null when
/// it has none.
uso_unidad_t* longitud_global()
{
    if (qzudcfgent_hay_unidades_globales_entorno() != CIERTO)
        return nullptr;
    return qzudcfgent_ud_longitud(qzudcfgent_get_conf_global_uds_entorno());
}

/// A value in the unit shown, from the internal one, and back. The
/// environment's configuration comes first, then the system of units.
double a_mostrado(double valor)
{
    // This direction rounds for display, whereas a_interno converts back without rounding. Both
    // must test the same sources in the same order, or a value would return in another unit.
    if (uso_unidad_t* longitud = longitud_global(); longitud != nullptr)
        return qzudcuso_valor_externo_redondeado(longitud, valor);
    return qzarconf_es_sistema_unidades_inglesas() == CIERTO ? magnitud_m_a_ft(valor) : valor;
}

double a_interno(double valor)
{
    // Uses the configured length unit when there is one and the feet conversion only as a
    // fallback; with neither, the value passes unchanged.
    if (uso_unidad_t* longitud = longitud_global(); longitud != nullptr)
        return qzudcuso_valor_externo_a_interno_sin_redondeo(longitud, valor);
    return qzarconf_es_sistema_unidades_inglesas() == CIERTO ? magnitud_ft_a_m(valor) : valor;
}

/// What the engine shows: its operator indicator and display text.
struct Pantalla
{
    std::string operador;
    std::string texto;
};

// Fetching the texts can itself put the engine in the error state, when the value is too long for
// the display, so an error test belongs after this call.
Pantalla pantalla_motor()
{
    vk::OwnedAnsi operador, texto;
    calc_dame_display(operador.out(), texto.out());
    // Copies both texts into strings before the owners free them on return.
    return Pantalla{operador.get(), texto.get()};
}

/// The value written as the engine writes it; the engine is reset.
std::string texto_de_valor(double valor)
{
    // The engine is shared, so a pending operation would be lost here. Callers complete it first
    // and load the current field's value again afterwards; the calculator's memory survives.
    calc_inicializa();
    calc_pon_valor(valor);
    return pantalla_motor().texto;
}

// Changes only the live texts; the button's text is renewed when the field stops being current.
void refresca_display(display* d, const Pantalla& p)
{
    comp_setTexto(d->texto_operador, p.operador.c_str());
    comp_setTexto(d->texto_valor, p.texto.c_str());
}

void muestra_motor(display* d)
{
    refresca_display(d, pantalla_motor());
}

// Declared early because the functions form a cycle: hacer_actual presses "=" through tecla, tecla
// calls intro on Enter, and intro calls hacer_actual. "=" does not lead to intro, so the cycle
// ends.
void tecla(Dialogo_t* dialogo, datosCalc* datos, char c);

// Moves the one engine from the field being left to the new one: finish and store the old
// calculation, turn the old field back into a button, then load the new value.
void hacer_actual(datosCalc* datos, display* nuevo)
{
    if (display* anterior = datos->display_actual; anterior != nullptr) {
        // Leaving a field counts as pressing "=". With 5 in the field and "+", "3" typed, 8 is
        // stored before the move; if the result is an error, the field keeps 5. The null dialog is
        // acceptable because only Enter needs one.
        if (calc_hay_entrada_en_curso() == CIERTO)
            tecla(nullptr, datos, calc_tecla::igual);
        // This resets the engine to format the text, so it must come after the pending calculation
        // is completed and before the new value is loaded.
        comp_setTexto(anterior->boton, texto_de_valor(anterior->valor).c_str());
        dispcapa_muestraCapa(anterior->capas, capa_boton);
    }
    dispcapa_muestraCapa(nuevo->capas, capa_display);
    datos->display_actual = nuevo;
    // Drops what formatting the old field's text left in the engine, so that the new field starts
    // with its own value and no pending operator.
    calc_inicializa();
    calc_pon_valor(nuevo->valor);
    muestra_motor(nuevo);
}

// Finds the index that links a display with its limits, name and initial value.
uint32_t posicion(const datosCalc* datos, const display* d)
{
    for (uint32_t i = 0; i < datos->displays.size(); ++i)
        if (datos->displays[i] == d)
            return i;
    return ninguno;
}

// Drops any calculation under way and reloads the value the field had at opening. Only the current
// field changes, and the calculator's memory is kept.
void vuelve_a_valor_inicial(datosCalc* datos)
{
    display* d = datos->display_actual;
    REQUIRE_NOT_NULL(d);
    d->valor = arr_GetDouble(datos->valores_iniciales, posicion(datos, d));
    calc_inicializa();
    calc_pon_valor(d->valor);
    muestra_motor(d);
}

// Enter walks through the fields in order and, on the last one, either accepts the dialog or goes
// round to the first.
void intro(Dialogo_t* dialogo, datosCalc* datos)
{
    const uint32_t pos = posicion(datos, datos->display_actual);
    REQUIRE_TEXT_OR(pos != ninguno, "pos != ULONG_MAX", );
    // With three fields, position 2 is the last, as 2 + 1 equals 3.
    const bool ultimo = pos + 1 == datos->displays.size();
    if (ultimo && datos->cerrar_con_ultimo_intro == CIERTO) {
        // The one step that needs the dialog. The opening key is handled with a null dialog, which
        // is why the launcher refuses Enter as that key.
        REQUIRE_NOT_NULL(dialogo);
        dialogo_finalizar(dialogo, vk_respuesta_aceptar, 0);
        return;
    }
    // A single field that does not close the dialog becomes current again: its button is
    // refreshed, then its live display returns with the stored value loaded.
    hacer_actual(datos, datos->displays[ultimo ? 0 : pos + 1]);
}

// A key of the dialog, from a button, the keyboard or the opening key. A
// calculation that failed stores nothing and goes nowhere: the field keeps
// its value until the error is cleared.
void tecla(Dialogo_t* dialogo, datosCalc* datos, char c)
{
    // Must be caught before the engine is called, since this key is the dialog's own.
    if (c == tecla_valor_inicial) {
        vuelve_a_valor_inicial(datos);
        return;
    }
    display* d = datos->display_actual;
    REQUIRE_NOT_NULL(d);
    calc_pulsa_tecla(c);
    // Read before the error test, because a result too long for the display becomes an error only
    // when the texts are asked for.
    const Pantalla p = pantalla_motor();
    refresca_display(d, p);
    const bool error = p.operador == "E";
    // Stores after Enter or "=" only. With 5 in the field, typing "1" and "2" leaves 5 stored;
    // Enter then stores 12.
    if (calc_hay_entrada_en_curso() == FALSO && !error)
        d->valor = calc_dame_valor();
    // Comes after the store, because moving to another field reloads the engine and the result
    // would be gone.
    if (c == calc_tecla::intro && !error)
        intro(dialogo, datos);
}

// One receiver serves all the labelled keys: it reads the label of the pressed button and looks it
// up in the three tables.
void receptor_tecla_boton(Evento_t* evento, datosCalc* datos)
{
    const std::string etiqueta = vk::Ansi{comp_getTexto_u(evtaccion_getComponente(evento))}.get();
    // The pointer returned stays valid after the search, since it points into the constant tables.
    auto busca = [&](const auto& teclas) -> const TeclaBoton* {
        for (const TeclaBoton& t : teclas)
            if (etiqueta == t.texto)
                return &t;
        return nullptr;
    };
    const TeclaBoton* t = busca(teclado_mas);
    // Once a key is found the remaining rows are not searched; as the labels are unique, the order
    // of the tables does not affect the result.
    for (const auto& fila : teclado_numerico)
        t = t != nullptr ? t : busca(fila);
    for (const auto& fila : teclado_operadores)
        t = t != nullptr ? t : busca(fila);
    // Fails if a button uses this receiver with a label that is in none of the tables.
    REQUIRE_NOT_NULL(t);
    tecla(dialogo_getDialogoAccion(evento), datos, t->tecla != 0 ? t->tecla : tecla_valor_inicial);
}

// The two icon buttons have no label to look up, so Backspace and Enter have receivers of their
// own.
void receptor_retroceso(Evento_t* evento, datosCalc* datos)
{
    tecla(dialogo_getDialogoAccion(evento), datos, calc_tecla::retroceso);
}

void receptor_intro(Evento_t* evento, datosCalc* datos)
{
    tecla(dialogo_getDialogoAccion(evento), datos, calc_tecla::intro);
}

// Pressing a field's button makes it current, which first completes the calculation of the field
// being left.
void receptor_boton_campo(Evento_t*, display* d, datosCalc* datos)
{
    hacer_actual(datos, d);
}

void receptor_teclado(Evento_t* evento, datosCalc* datos)
{
    // Upper case lets "s" act as "S" and "v" as the initial value key. The cast to unsigned char
    // is needed because toupper is undefined for negative characters.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(evttecla_getChar(evento))));
    // Other characters return without consuming the event.
    if (c == 0 || (calc_es_tecla(c) != CIERTO && c != tecla_valor_inicial))
        return;
    tecla(dialogo_getDialogoTecla(evento), datos, c);
    evttecla_consume(evento);
}

// Checks the stored values in field order when the dialog is to be accepted, and stops at the
// first one outside its limits.
qzbool rango_correcto(Panel_t* panel, datosCalc* datos)
{
    for (uint32_t i = 0; i < datos->displays.size(); ++i) {
        display* d = datos->displays[i];
        const double minimo = arr_GetDouble(datos->minimos, i);
        const double maximo = arr_GetDouble(datos->maximos, i);
        // Both limits are allowed: with 0 and 10, a value of 10 passes and 10.5 does not. A NaN
        // fails both comparisons and is rejected too.
        if (d->valor >= minimo && d->valor <= maximo)
            continue;
        const vk::OwnedWide texto =
            vk::formatted(nousar_msglocal_original_u(msg_dpcalc_rango), arr_GetCADENA_u(datos->nombres, i),
                          decimales_limites, minimo, u"", decimales_limites, maximo, u"");
        dlgavis_fallo_u(panel_getDialogoPadre(panel), texto.get());
        // Takes the user to the offending field after the message, with its stored value loaded in
        // the engine.
        hacer_actual(datos, d);
        return FALSO;
    }
    // Reached only when no field failed, so one bad value keeps all of them from being written
    // back.
    datos->aceptado = CIERTO;
    return CIERTO;
}

Componente_t* boton_tecla(const TeclaBoton& t, datosCalc* datos)
{
    // The same text serves as component name and as label; the label is what the receiver reads
    // back to find the key.
    Componente_t* b =
        boton_creaEx_u(t.texto, vk::Wide{t.texto}, vk::action_receiver<receptor_tecla_boton>(datos), t.estilo);
    comp_puedeTenerFoco(b, FALSO);
    return b;
}

// Builds both layers of a field and leaves the button on top. It uses the engine to write the
// value, so no calculation may be under way.
Panel_t* panel_campo(datosCalc* datos, display* d, const char* nombre)
{
    const std::string texto = texto_de_valor(d->valor);
    d->boton = boton_crea(nombre, texto.c_str(), vk::action_receiver<receptor_boton_campo>(d, datos));
    comp_puedeTenerFoco(d->boton, FALSO);
    boton_justificaBoton(boton_getBoton(d->boton), vk_justifica::derecha);
    d->texto_valor = sttext_creaEx(texto.c_str(), vk_justifica::derecha, ancho_display);
    d->texto_operador = sttext_creaEx(" ", vk_justifica::izquierda, ancho_operador);
    Panel_t* pantalla = panel_creaConDisposicion("display", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(pantalla, d->texto_operador, vk_borde::oeste);
    panel_anadeEnBorde(pantalla, d->texto_valor, vk_borde::centro);
    panel_setBordeHundido(pantalla);
    d->capas = panel_creaConDisposicion(nombre, dispcapa_creaDisposicionEnCapas());
    // The button must be added first to become layer 0, with the display second as layer 1.
    panel_anade(d->capas, d->boton);
    panel_anadePanel(d->capas, pantalla);
    dispcapa_muestraCapa(d->capas, capa_boton);
    return d->capas;
}

Panel_t* panel_campos(datosCalc* datos)
{
    const uint32_t num_campos = arr_NumElemsCADENA_u(datos->nombres);
    // The launcher checks the counts of values and limits, and this checks the names. On a
    // mismatch no field is made and display_actual stays null.
    REQUIRE_TEXT_OR(num_campos == arr_NumElemsDouble(datos->valores_iniciales),
                    "numCampos == arr_NumElemsDouble(valores)", nullptr);
    Panel_t* campos = panel_creaConDisposicion("tecladoNumerico", dispcaja_creaGrid(num_campos, 2));
    for (uint32_t i = 0; i < num_campos; ++i) {
        const double valor = arr_GetDouble(datos->valores_iniciales, i);
        const double inicial = arr_GetDouble(datos->minimos, i);
        const double final_ = arr_GetDouble(datos->maximos, i);
        // Written as a negation so that a NaN is reported as well. The field is made anyway, and
        // rango_correcto will not accept it until its value is within the limits.
        if (!(valor >= inicial && valor <= final_))
            REPORT_TEXT("valor >= inicial && valor <= final");
        auto* d = vk::make<display>();
        // Set before panel_campo, which writes this value on the button.
        d->valor = valor;
        datos->displays.push_back(d);
        // Component names count from 1: the first field is "boton_1".
        const std::string nombre = "boton_" + std::to_string(i + 1);
        panel_anadeEnGrid(campos, i, 0, sttext_crea_u(arr_GetCADENA_u(datos->nombres, i), vk_justifica::izquierda));
        panel_setEnGrid(campos, i, 1, panel_campo(datos, d, nombre.c_str()));
    }
    panel_alinear(campos, vk_alinea::expandido_horizontal);
    panel_alinear(campos, vk_alinea::expandido_vertical);
    // Done after the loop because each panel_campo call resets the engine; loading the first field
    // any earlier would lose its value.
    if (!datos->displays.empty())
        hacer_actual(datos, datos->displays.front());
    return campos;
}

// Lays out a key table as a grid of the same shape; the compiler deduces rows and columns, so
// adding a row to a table needs no change here.
template <size_t F, size_t C>
Panel_t* rejilla(const char* nombre, const std::array<std::array<TeclaBoton, C>, F>& teclas, datosCalc* datos)
{
    Panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaGrid(F, C));
    for (uint32_t f = 0; f < F; ++f)
        for (uint32_t c = 0; c < C; ++c)
            panel_anadeEnGrid(p, f, c, boton_tecla(teclas[f][c], datos));
    return p;
}

Panel_t* panel_teclas(datosCalc* datos)
{
    Panel_t* numerico = rejilla("tecladoNumerico", teclado_numerico, datos);
    panel_setBorde(numerico, CIERTO);

    Panel_t* mas = panel_creaConDisposicion("tecladoMas", dispcaja_creaCajaHorizontal());
    for (const TeclaBoton& t : teclado_mas)
        panel_anade(mas, boton_tecla(t, datos));
    Componente_t* retroceso =
        boton_creaIcono("Retroceso", imagen_nousar_carga_recurso(dpcalc_icono_recurso_retroceso, 0, vk_modulo, "1"),
                        vk::action_receiver<receptor_retroceso>(datos));
    comp_puedeTenerFoco(retroceso, FALSO);
    Componente_t* boton_intro =
        boton_creaIcono("Intro", imagen_nousar_carga_recurso(dpcalc_icono_recurso_intro, 0, vk_modulo, "2"),
                        vk::action_receiver<receptor_intro>(datos));

    // A grid of two by two: the "+" row beside Backspace above, the other operators beside Enter
    // below.
    Panel_t* operadores = panel_creaConDisposicion("tecladoOperadoresIntroYRetroceso", dispcaja_creaGrid(2, 2));
    panel_setEnGrid(operadores, 0, 0, mas);
    panel_anadeEnGrid(operadores, 0, 1, retroceso);
    panel_setEnGrid(operadores, 1, 0, rejilla("tecladoOperadores", teclado_operadores, datos));
    panel_anadeEnGrid(operadores, 1, 1, boton_intro);
    panel_setBorde(operadores, CIERTO);

    Panel_t* teclado = panel_creaConDisposicion("teclado", dispcaja_creaCajaHorizontal());
    panel_anadePanel(teclado, numerico);
    panel_anadePanel(teclado, operadores);
    return teclado;
}

Panel_t* panel_calculadora(datosCalc* datos)
{
    Panel_t* panel = panel_creaConDisposicion("calculadora", dispcaja_creaCajaVertical());
    panel_alinear(panel, vk_alinea::expandido_horizontal);
    panel_alinear(panel, vk_alinea::expandido_vertical);
    panel_setMarco(panel, pnpaleta_tamano(vk_tamano::margen_exterior));
    Panel_t* campos = panel_campos(datos);
    // Null when the names do not match the values; the key panel is still added.
    if (campos != nullptr)
        panel_anadePanel(panel, campos);
    panel_anadePanel(panel, panel_teclas(datos));
    // The receiver sits on the panel that holds both fields and keys, and every key it accepts
    // goes to the current field.
    comp_anadeReceptorTecla(panel_getComp(panel), rcptecla_creaConDato(0, 0, &vk::adapter<receptor_teclado>,
                                                                       vk::block<receptor_teclado>(datos)));
    vk::can_finish<rango_correcto>(panel_getComp(panel), panel, datos);
    return panel;
}

// Frees the field records before the structure that lists them. Their components are not touched
// here; the launcher destroys the dialog first.
void libera(datosCalc** datos)
{
    for (display*& d : (*datos)->displays)
        vk::destroy(&d);
    vk::destroy(datos);
}

} // namespace

// Runs the dialog on copies of the values in the unit shown. The caller's values change only if
// the dialog is accepted, and the result says whether it was.
uint16_t dpcalc_lanzarCalculadora(Dialogo_t* padre, ArrCADENA_u nombres, ArrDouble valores, ArrDouble minimos,
                                  ArrDouble maximos, uint16_t cerrar_con_ultimo_intro, char teclaInicio)
{
    REQUIRE_NOT_NULL_OR(nombres, FALSO);
    REQUIRE_NOT_NULL_OR(valores, FALSO);
    REQUIRE_NOT_NULL_OR(minimos, FALSO);
    REQUIRE_NOT_NULL_OR(maximos, FALSO);
    // The opening key is pressed before the dialog opens, when there is nothing for Enter to
    // close; Backspace is refused as well.
    REQUIRE_TEXT_OR(teclaInicio != calc_tecla::intro && teclaInicio != calc_tecla::retroceso,
                    "teclaInicio != 13 && teclaInicio != 8", FALSO);
    const uint32_t num_valores = arr_NumElemsDouble(valores);
    // From here on the limits are read with the index of each value, so the three arrays must have
    // equal length and at least one element.
    REQUIRE_OR(num_valores > 0 && arr_NumElemsDouble(minimos) == num_valores &&
                   arr_NumElemsDouble(maximos) == num_valores,
               FALSO);

    auto* datos = vk::make<datosCalc>();
    datos->valores_iniciales.reset(arr_CreaDouble(num_valores));
    for (uint32_t i = 0; i < num_valores; ++i)
        arr_SetDouble(datos->valores_iniciales, i, a_mostrado(arr_GetDouble(valores, i)));
    datos->minimos = minimos;
    datos->maximos = maximos;
    datos->nombres = nombres;
    datos->cerrar_con_ultimo_intro = cerrar_con_ultimo_intro;

    Panel_t* panel = panel_calculadora(datos);
    Dialogo_t* dialogo = dialogo_crea_u("calculadora", padre, nousar_msglocal_original_u(msg_dpcalc_titulo), 0);
    dialogo_setPanel(dialogo, panel);
    // Done before opening, so that the key which launched the calculator already shows as its
    // first input. A 0 means no such key.
    if (teclaInicio != 0 && datos->display_actual != nullptr)
        tecla(nullptr, datos, teclaInicio);
    dialogo_abrir(dialogo);

    const uint16_t aceptado = datos->aceptado;
    // Fields and values share their order, so the index pairs them. Fields the user did not edit
    // are converted back and written too.
    if (aceptado == CIERTO)
        for (uint32_t i = 0; i < datos->displays.size(); ++i)
            arr_SetDouble(valores, i, a_interno(datos->displays[i]->valor));
    // The dialog goes first because its receivers hold pointers to the data freed next.
    dialogo_destruye(&dialogo);
    libera(&datos);
    return aceptado;
}

// Offers the coordinates whose pointer is not null as fields, one to three of them, each limited
// to plus or minus 1000000.
void dpcalc_lanza_calculadora_introduccion_coordenadas(Dialogo_t* padre, const WCHAR* nombre_x, double* x,
                                                       const WCHAR* nombre_y, double* y, const WCHAR* nombre_z,
                                                       double* z, uint16_t cerrar_con_ultimo_intro, char teclaInicio,
                                                       uint16_t* resultado)
{
    constexpr double limite = 1000000;
    constexpr double precision = 5e-10;
    struct Coordenada
    {
        const WCHAR* nombre;
        double* valor;
    };
    // Keeps each name beside its pointer, so that skipping a coordinate cannot shift the names
    // against the values.
    const std::array<Coordenada, 3> coordenadas = {{{nombre_x, x}, {nombre_y, y}, {nombre_z, z}}};
    std::vector<double*> dados;
    for (const Coordenada& c : coordenadas)
        if (c.valor != nullptr)
            dados.push_back(c.valor);
    const auto num_campos = static_cast<uint32_t>(dados.size());
    // The names start empty and are appended, while the number arrays have their final size from
    // the start and are filled by index.
    const vk::OwnedTexts nombres{arr_CreaCADENA_u(0)};
    const vk::OwnedDoubles valores{arr_CreaDouble(num_campos)};
    const vk::OwnedDoubles minimos{arr_CreaDouble(num_campos)};
    const vk::OwnedDoubles maximos{arr_CreaDouble(num_campos)};
    // Counts the coordinates given, not their place among the three: with x and z but no y, z gets
    // index 1, the same as in dados.
    uint32_t i = 0;
    for (const Coordenada& c : coordenadas) {
        // For a coordinate that is given, the rounding below is written to the caller's variable
        // at once, so it remains even if the dialog is cancelled.
        if (c.valor == nullptr)
            continue;
        *c.valor = prec_redondea_decimales(*c.valor, precision);
        arr_AppendCADENA_u(nombres, c.nombre);
        arr_SetDouble(valores, i, *c.valor);
        arr_SetDouble(minimos, i, -limite);
        arr_SetDouble(maximos, i, limite);
        ++i;
    }
    uint16_t aceptado = FALSO;
    // With no coordinate at all the misuse is reported, no dialog opens and the result is FALSO.
    if (dados.empty())
        REPORT_TEXT("x != NULL || y != NULL || z != NULL");
    else
        aceptado =
            dpcalc_lanzarCalculadora(padre, nombres, valores, minimos, maximos, cerrar_con_ultimo_intro, teclaInicio);
    if (aceptado == CIERTO)
        for (uint32_t j = 0; j < num_campos; ++j)
            *dados[j] = arr_GetDouble(valores, j);
    // The result is optional, and when asked for it is written on every path, cancelled or empty
    // included.
    if (resultado != nullptr)
        *resultado = aceptado;
}
