// The editors page: small value editors, as an application places them in
// its own panels.
#include "examples/gallery/pages.h"

#include "vormika/dpcalc.h"
#include "vormika/editmanexp.h"
#include "vormika/pnlcomip.h"
#include "vormika/pnlrango.h"
#include "vormika/pnlundec.h"
#include "vormika/pnmantiexp.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

#include <cstdio>

namespace {

double modulo_elastico = 2.1e8;
double tolerancia = 0.0025;
char* direccion = nullptr;
double luz = 6.5;
double canto = 0.45;
uint32_t ensayo = 3;
uint32_t unidades = 1;
uint16_t decimales = 0;
char* maquina = nullptr;

Panel_t* fila(const char* nombre, const WCHAR* titulo, Componente_t* comp)
{
    Panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(p, sttext_creaEx_u(titulo, 0, 26));
    panel_anade(p, comp);
    panel_alinear(p, vk_alinea::izquierda);
    panel_alinear(p, vk_alinea::centro_vertical);
    return p;
}

void abre_calculadora(Evento_t* evento, bloque_parametros_t*)
{
    ArrCADENA_u nombres = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(nombres, u"Span");
    arr_AppendCADENA_u(nombres, u"Depth");
    ArrDouble valores = arr_CreaDouble(2);
    ArrDouble minimos = arr_CreaDouble(2);
    ArrDouble maximos = arr_CreaDouble(2);
    arr_SetDouble(valores, 0, luz);
    arr_SetDouble(valores, 1, canto);
    for (uint32_t i = 0; i < 2; ++i) {
        arr_SetDouble(minimos, i, 0);
        arr_SetDouble(maximos, i, 100);
    }
    if (dpcalc_lanzarCalculadora(dialogo_getDialogoAccion(evento), nombres, valores, minimos, maximos, 1, 0) == 1) {
        luz = arr_GetDouble(valores, 0);
        canto = arr_GetDouble(valores, 1);
    }
    arr_DestruyeCADENA_u(&nombres);
    arr_DestruyeDouble(&valores);
    arr_DestruyeDouble(&minimos);
    arr_DestruyeDouble(&maximos);
}

Panel_t* construye()
{
    if (direccion == nullptr)
        direccion = cad_copia_cadena("192.168.1.10");
    Panel_t* caja = panel_creaConDisposicion("editores", dispcaja_creaCajaVertical());
    panel_anadePanel(caja, fila("cientifico", u"Elastic modulus (kN/m²)",
                                editmanexp_crea("modulo", &modulo_elastico, 12, 2, nullptr)));
    Panel_t* mantisa = pnmantiexp_panel_mantisa_y_exponente(&tolerancia, 1e-9, 1, u"m", u"Tolerance");
    Panel_t* fila_mantisa = panel_creaConDisposicion("tolerancia", dispcaja_creaCajaHorizontal());
    panel_anade(fila_mantisa, sttext_creaEx_u(u"Tolerance", 0, 26));
    panel_anadePanel(fila_mantisa, mantisa);
    panel_alinear(fila_mantisa, vk_alinea::izquierda);
    panel_alinear(fila_mantisa, vk_alinea::centro_vertical);
    panel_anadePanel(caja, fila_mantisa);
    panel_anadePanel(caja, fila("ip", u"Server address", pnlcomip_edit_ip(&direccion)));
    if (maquina == nullptr)
        maquina = cad_copia_cadena("");
    panel_anadePanel(caja, fila("maquina", u"Licence server", pnlcomip_dame_cajasel_ips_maquina(&maquina)));
    EditULong_t* edit_ensayo = nullptr;
    Panel_t* rango = pnlrango_crea_panel_de_rango_y_dame_editulon(&ensayo, 1, 24, 5, CIERTO, u"Load test", nullptr,
                                                                  &edit_ensayo, nullptr);
    panel_anadePanel(caja, fila("ensayo", u"Load test", panel_getComp(rango)));
    panel_anadePanel(caja,
                     fila("acotacion", u"Dimensions in", pnlundec_crea_componente(&unidades, &decimales, "unidades")));
    Componente_t* boton =
        boton_crea_u("calculadora", u"Calculator...", rcpaccion_creaConDato(abre_calculadora, nullptr));
    panel_anadePanel(caja, fila("calculo", u"Span and depth", boton));
    panel_alinear(caja, vk_alinea::izquierda);
    panel_alinear(caja, vk_alinea::arriba);
    panel_set_margen_entre_celdas(caja, 4);
    return caja;
}

void tras_aceptar()
{
    std::printf("modulus %g, tolerance %g, address %s, licence server %s, load test %u, unit %u with %u decimals, "
                "span %g, depth %g\n",
                modulo_elastico, tolerancia, direccion != nullptr ? direccion : "", maquina != nullptr ? maquina : "",
                ensayo, unidades, decimales, luz, canto);
}

const GalleryRegistration registro({"editors", "Value editors", construye, tras_aceptar});

} // namespace
