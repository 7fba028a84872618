// Find and replace dialogs. The search and replace functions are the
// caller's; the dialog hands them what is typed and ticked and reports a
// miss, so that the user can search again without reopening it.
#include "vormika/pnlfind.h"

#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <string>

VK_MODULO("pnlfind (VORMIKA.DLL)")

namespace {

// The dialog title and the button further down have the same words but are separate messages.
VK_MESSAGE(msg_pnlfind_titulo_reemplazar, "pnlfind.msg", 4, 138329, {.es = u"Reemplazar", .en = u"Replace"})
VK_MESSAGE(msg_pnlfind_no_quedan, "pnlfind.msg", 52, 138330,
           {.es = u"No quedan cadenas por reemplazar.", .en = u"There are no strings to replace."})
VK_MESSAGE(msg_pnlfind_no_encontrado, "pnlfind.msg", 101, 138331,
           {.es = u"No se encuentra el texto buscado.", .en = u"Cannot find the text."})
VK_MESSAGE(msg_pnlfind_palabra_completa, "pnlfind.msg", 149, 138332,
           {.es = u"Sólo palabra completa", .en = u"Only whole word"})
VK_MESSAGE(msg_pnlfind_mayusculas, "pnlfind.msg", 197, 138333,
           {.es = u"Distinguir mayúsculas de minúsculas", .en = u"Distinguish uppercase from lowercase letters"})
VK_MESSAGE(msg_pnlfind_reemplazar_por, "pnlfind.msg", 245, 138334, {.es = u"Reemplazar por:", .en = u"Replace with:"})
VK_MESSAGE(msg_pnlfind_buscar, "pnlfind.msg", 293, 138335, {.es = u"Buscar:", .en = u"Search:"})
VK_MESSAGE(msg_pnlfind_buscar_siguiente, "pnlfind.msg", 341, 138336, {.es = u"Buscar siguiente", .en = u"Search next"})
VK_MESSAGE(msg_pnlfind_reemplazar, "pnlfind.msg", 389, 138337, {.es = u"Reemplazar", .en = u"Replace"})
VK_MESSAGE(msg_pnlfind_reemplazar_todo, "pnlfind.msg", 437, 138338, {.es = u"Reemplazar todo", .en = u"Replace all"})
VK_MESSAGE(msg_pnlfind_cancelar, "pnlfind.msg", 485, 138339, {.es = u"Cancelar", .en = u"Cancel"})

constexpr uint32_t ancho_edits = 40;
// Row 0 is for the text to search and row 1 for its replacement; a dialog that only searches fills
// row 0 alone.
constexpr uint32_t filas_edits = 2;
constexpr uint32_t columnas_edits = 2;

// What the buttons need while the dialog runs; it lives on the launcher's
// stack, which outlives the dialog.
struct Busqueda
{
    // The caller's own pointer, passed back untouched as the first argument of its functions.
    void* dato = nullptr;
    pnlfind_busca_cadena_t busca_cadena = nullptr;
    // This and the next one are null when the dialog only searches; the buttons that would call
    // them are not created then.
    pnlfind_reemplaza_cadena_t reemplaza_cadena = nullptr;
    pnlfind_reemplaza_cadena_t reemplaza_todas_las_cadenas = nullptr;
    // The controls are filled in while the panel is built and read at each press of a button. The
    // replacement field stays null when the dialog only searches.
    Componente_t* edit_buscar = nullptr;
    Componente_t* edit_reemplazar = nullptr;
    Componente_t* check_palabra_completa = nullptr;
    Componente_t* check_may_y_min = nullptr;
};

// Each button and check gets as its Alt shortcut the first letter of its text,
// in the current language, that no earlier one of the dialog took.
class Teclas
{
public:
    char elige(const WCHAR* texto)
    {
        for (const WCHAR* c = texto; c != nullptr && *c != 0; ++c) {
            // Stays 0 for whatever is not a plain Latin letter, so blanks, digits and accented
            // letters are passed over: the "ó" of "Sólo" can never become a shortcut.
            char letra = 0;
            if (*c >= u'a' && *c <= u'z')
                letra = static_cast<char>(*c - u'a' + 'a');
            else if (*c >= u'A' && *c <= u'Z')
                letra = static_cast<char>(*c - u'A' + 'a');
            // Both cases were brought to lower case above, so "R" and "r" count as the same
            // shortcut.
            if (letra != 0 && usadas_.find(letra) == std::string::npos) {
                usadas_.push_back(letra);
                return letra;
            }
        }
        return 0;
    }

private:
    // Shared by the buttons and the checks of one dialog; a separate object for each group could
    // give out the same letter twice.
    std::string usadas_;
};

const WCHAR* texto_de(vk_func_mensaje_t mensaje)
{
    return nousar_msglocal_original_u(mensaje);
}

bool opcion(Componente_t* check)
{
    return comp_estaMarcado(check) == CIERTO;
}

// Hands the typed text and the two ticks to the caller's search function. A result of 0 counts as
// a miss and is reported over the dialog, which stays open in either case.
void pnlfind_buscar_siguiente(Evento_t* evento, Busqueda* buscar)
{
    REQUIRE_NOT_NULL(buscar);
    pnlfind_busca_cadena_t busca_cadena = buscar->busca_cadena;
    REQUIRE_NOT_NULL(busca_cadena);
    const char* texto = comp_getTexto(buscar->edit_buscar);
    // With nothing typed, the caller's function is not called and no message appears.
    if (texto[0] == 0)
        return;
    if (busca_cadena(buscar->dato, texto, opcion(buscar->check_palabra_completa) ? CIERTO : FALSO,
                     opcion(buscar->check_may_y_min) ? CIERTO : FALSO) == 0)
        dlgavis_informacion_u(dialogo_getDialogoAccion(evento), texto_de(msg_pnlfind_no_encontrado));
}

// The common part of both replace buttons, which differ only in the function they pass. As in the
// search, a result of 0 brings up a message and the dialog stays open.
void reemplaza_con(Evento_t* evento, Busqueda* buscar, pnlfind_reemplaza_cadena_t funcion)
{
    // Both texts are copied, so the first does not depend on what comp_getTexto returned staying
    // valid through the second call or while the caller's function runs.
    const std::string texto = comp_getTexto(buscar->edit_buscar);
    if (texto.empty())
        return;
    // Only the search text must not be empty. An empty replacement is passed on, so the caller can
    // be asked to replace the text with nothing.
    const std::string reemplazo = comp_getTexto(buscar->edit_reemplazar);
    if (funcion(buscar->dato, texto.c_str(), reemplazo.c_str(), opcion(buscar->check_palabra_completa) ? CIERTO : FALSO,
                opcion(buscar->check_may_y_min) ? CIERTO : FALSO) == 0)
        dlgavis_informacion_u(dialogo_getDialogoAccion(evento), texto_de(msg_pnlfind_no_quedan));
}

// The function is checked before the common part runs, since reemplaza_con calls what it gets
// without looking.
void pnlfind_reemplazar(Evento_t* evento, Busqueda* buscar)
{
    REQUIRE_NOT_NULL(buscar);
    pnlfind_reemplaza_cadena_t reemplaza_cadena = buscar->reemplaza_cadena;
    REQUIRE_NOT_NULL(reemplaza_cadena);
    reemplaza_con(evento, buscar, reemplaza_cadena);
}

// Differs from the single replacement only in the caller's function; repeating the replacement
// over the text is that function's work, as there is no loop here.
void pnlfind_reemplazar_todo(Evento_t* evento, Busqueda* buscar)
{
    REQUIRE_NOT_NULL(buscar);
    pnlfind_reemplaza_cadena_t reemplaza_todas_las_cadenas = buscar->reemplaza_todas_las_cadenas;
    REQUIRE_NOT_NULL(reemplaza_todas_las_cadenas);
    reemplaza_con(evento, buscar, reemplaza_todas_las_cadenas);
}

// Closes the dialog as its window's close control does: it cancels.
void pnlfind_cerrar(Evento_t* evento)
{
    dialogo_procesaCierre(dialogo_getDialogoAccion(evento));
}

// The fields get the addresses of the caller's text pointers, so those variables must outlive the
// dialog. The components are also noted in buscar, where the button handlers read them.
Panel_t* pnlfind_crea_edits(Busqueda* buscar, qzbool con_reemplazo, WCHAR** texto_busqueda, char** reemplazo)
{
    Panel_t* edits = panel_creaConDisposicion("edits", dispcaja_creaGrid(filas_edits, columnas_edits));
    panel_alinear(edits, vk_alinea::izquierda);
    EditText_t* edit_buscar = nousar_edittext_creaConDato_u("busca", texto_busqueda, ancho_edits);
    REQUIRE_NOT_NULL_OR(edit_buscar, edits);
    buscar->edit_buscar = edittext_getComp(edit_buscar);
    panel_anadeEnGrid(edits, 0, 0, sttext_crea_u(texto_de(msg_pnlfind_buscar), vk_justifica::izquierda));
    panel_anadeEnGrid(edits, 0, 1, buscar->edit_buscar);
    // The second row is built only here, so without replacement neither the field nor the
    // reemplazo variable is used.
    if (con_reemplazo == CIERTO) {
        EditText_t* edit_reemplazar = nousar_edittext_creaConDato("reemplaza", reemplazo, ancho_edits);
        REQUIRE_NOT_NULL_OR(edit_reemplazar, edits);
        buscar->edit_reemplazar = edittext_getComp(edit_reemplazar);
        panel_anadeEnGrid(edits, 1, 0, sttext_crea_u(texto_de(msg_pnlfind_reemplazar_por), vk_justifica::izquierda));
        panel_anadeEnGrid(edits, 1, 1, buscar->edit_reemplazar);
    }
    return edits;
}

// The checks are created without a variable behind them, so their state is only in the controls
// and the handlers ask for it at each press. The texts choose their letters after the buttons and
// in this order, so a letter wanted by both checks goes to the first.
Panel_t* pnlfind_crea_checks(Busqueda* buscar, Teclas& teclas)
{
    Panel_t* checks = panel_creaConDisposicion("checks", dispcaja_creaCajaVertical());
    panel_alinear(checks, vk_alinea::izquierda);
    Componente_t* check_palabra_completa = check_creaSinDato_u("entera", texto_de(msg_pnlfind_palabra_completa));
    Componente_t* check_may_y_min = check_creaSinDato_u("mayusculas", texto_de(msg_pnlfind_mayusculas));
    REQUIRE_NOT_NULL_OR(check_palabra_completa, checks);
    REQUIRE_NOT_NULL_OR(check_may_y_min, checks);
    check_setTeclaRapida(check_palabra_completa, teclas.elige(texto_de(msg_pnlfind_palabra_completa)));
    check_setTeclaRapida(check_may_y_min, teclas.elige(texto_de(msg_pnlfind_mayusculas)));
    panel_anade(checks, check_palabra_completa);
    panel_anade(checks, check_may_y_min);
    buscar->check_palabra_completa = check_palabra_completa;
    buscar->check_may_y_min = check_may_y_min;
    return checks;
}

// The text is asked for twice, once to show and once to pick the letter, so the shortcut belongs
// to the language shown.
Componente_t* boton_con_tecla(const char* nombre, vk_func_mensaje_t mensaje, ReceptorAccion_t* receptor, Teclas& teclas)
{
    Componente_t* boton = boton_crea_u(nombre, texto_de(mensaje), receptor);
    boton_setTeclaRapida(boton, teclas.elige(texto_de(mensaje)));
    return boton;
}

// The receivers carry buscar although its controls are still null at this point. That works
// because they run only once the dialog is up, when the whole panel has been built.
Panel_t* pnlfind_crea_botones(Busqueda* buscar, qzbool con_reemplazo, Teclas& teclas)
{
    Panel_t* botones = panel_creaConDisposicion("botones", dispcaja_creaCajaVertical());
    panel_anade(botones, boton_con_tecla("find", msg_pnlfind_buscar_siguiente,
                                         vk::action_receiver<pnlfind_buscar_siguiente>(buscar), teclas));
    if (con_reemplazo == CIERTO) {
        panel_anade(botones, boton_con_tecla("replce", msg_pnlfind_reemplazar,
                                             vk::action_receiver<pnlfind_reemplazar>(buscar), teclas));
        panel_anade(botones, boton_con_tecla("all", msg_pnlfind_reemplazar_todo,
                                             vk::action_receiver<pnlfind_reemplazar_todo>(buscar), teclas));
    }
    // The cancel button takes no letter from teclas, so it leaves the whole alphabet to the
    // others.
    panel_anade(botones, boton_crea_u("close", texto_de(msg_pnlfind_cancelar), vk::action_receiver<pnlfind_cerrar>()));
    return botones;
}

Panel_t* pnlfind_crea_panel(Busqueda* buscar, qzbool con_reemplazo, WCHAR** texto_busqueda, char** reemplazo)
{
    // The buttons pick their shortcuts first, so that "find" keeps its
    // initial whatever the checks say.
    Teclas teclas;
    // The order of creation settles the shortcuts and the order of adding settles the places. That
    // is why the buttons are made first here but added to the panel last, after the fields and the
    // checks.
    Panel_t* botones = pnlfind_crea_botones(buscar, con_reemplazo, teclas);
    Panel_t* datos = panel_creaConDisposicion("datos", dispcaja_creaCajaVertical());
    panel_anadePanel(datos, pnlfind_crea_edits(buscar, con_reemplazo, texto_busqueda, reemplazo));
    panel_anadePanel(datos, pnlfind_crea_checks(buscar, teclas));
    Panel_t* panel = panel_creaConDisposicion("buscar", dispcaja_creaCajaHorizontal());
    panel_anadePanel(panel, datos);
    panel_anadePanel(panel, botones);
    panel_setMarco(panel, pnpaleta_tamano(vk_tamano::margen_exterior));
    return panel;
}

// Returns when the dialog has closed. Everything the handlers use lives in this call's frame, so
// the dialog must not be made to go on running after the launch returns. A null texto_busqueda
// opens no dialog.
void pnlfind_lanza_dialogo(void* dato, pnlfind_busca_cadena_t busca_cadena, qzbool con_reemplazo,
                           pnlfind_reemplaza_cadena_t reemplaza_cadena,
                           pnlfind_reemplaza_cadena_t reemplaza_todas_las_cadenas, Dialogo_t* padre,
                           WCHAR** texto_busqueda)
{
    REQUIRE_NOT_NULL(texto_busqueda);
    Busqueda buscar{.dato = dato,
                    .busca_cadena = busca_cadena,
                    .reemplaza_cadena = reemplaza_cadena,
                    .reemplaza_todas_las_cadenas = reemplaza_todas_las_cadenas};
    // The field gets the address of this pointer and may change it, so the text is freed after the
    // dialog and through the same variable. The replacement is not handed to the caller and starts
    // empty each time.
    char* reemplazo = cad_copia_cadena("");
    Panel_t* panel = pnlfind_crea_panel(&buscar, con_reemplazo, texto_busqueda, &reemplazo);
    const WCHAR* titulo =
        con_reemplazo == CIERTO ? texto_de(msg_pnlfind_titulo_reemplazar) : nousar_original_u(msg_botones_buscar);
    // The answer is ignored: the work is done by the buttons while the dialog is open, and there
    // is nothing left to accept at the end.
    dlgokcan_lanza_u("buscar", padre, titulo, panel, FALSO, 0);
    qzarstr_destruye(&reemplazo);
}

} // namespace

void pnlfind_nousar_dialogo_buscar(void* dato, pnlfind_busca_cadena_t busca_cadena, Dialogo_t* padre,
                                   WCHAR** texto_busqueda)
{
    // The null replacement functions go together with FALSO, which keeps the buttons that need
    // them from being created.
    pnlfind_lanza_dialogo(dato, busca_cadena, FALSO, nullptr, nullptr, padre, texto_busqueda);
}

void pnlfind_nousar_dialogo_reemplazar(void* dato, pnlfind_busca_cadena_t busca_cadena,
                                       pnlfind_reemplaza_cadena_t reemplaza_cadena,
                                       pnlfind_reemplaza_cadena_t reemplaza_todas_las_cadenas, Dialogo_t* padre,
                                       WCHAR** texto_busqueda)
{
    // CIERTO adds the replacement field and its two buttons, and also changes the title.
    pnlfind_lanza_dialogo(dato, busca_cadena, CIERTO, reemplaza_cadena, reemplaza_todas_las_cadenas, padre,
                          texto_busqueda);
}
