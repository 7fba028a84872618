// A toolbar of a single button.
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/toolbar.h"

Componente_t* toolbar_creaUnSoloBotonEx_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                          Componente_t** boton, ReceptorAccion_t* receptor, uint32_t, qzbool con_textos)
{
    Componente_t* toolbar = toolbar_creaEx(nombre, con_textos, CIERTO, 0);
    Componente_t* b = tbboton_creaEx_u(nombre, icono, texto, tooltip, receptor, 0);
    toolbar_anadeBoton(toolbar, b);
    if (boton != nullptr)
        *boton = b;
    return toolbar;
}
