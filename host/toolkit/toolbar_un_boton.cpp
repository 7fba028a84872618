// A toolbar of a single button, alone or inside a panel of its own.
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/toolbar.h"

// Builds a toolbar around one button, and also offers that toolbar wrapped in a panel with a
// horizontal box layout. The panel variant delegates to the toolbar variant, so both create the
// button the same way.
Componente_t* toolbar_creaUnSoloBotonEx_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                          Componente_t** boton, ReceptorAccion_t* receptor, uint32_t, qzbool con_textos)
{
    Componente_t* toolbar = toolbar_creaEx(nombre, con_textos, CIERTO, 0);
    Componente_t* b = tbboton_creaEx_u(nombre, icono, texto, tooltip, receptor, 0);
    toolbar_anadeBoton(toolbar, b);
    // The return value is the toolbar, so the button needs this separate way out; null means the
    // caller does not want it.
    if (boton != nullptr)
        *boton = b;
    return toolbar;
}

Panel_t* toolbar_creaUnSoloBoton_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                   ReceptorAccion_t* receptor, uint32_t reservado, qzbool con_textos)
{
    Panel_t* panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(panel,
                toolbar_creaUnSoloBotonEx_u(nombre, icono, texto, tooltip, nullptr, receptor, reservado, con_textos));
    return panel;
}
