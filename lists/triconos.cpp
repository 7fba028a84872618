// The composite icons of the three-level data panel, made of the level
// pictures and this module's own overlays.
#include "lists/triconos.h"

#include "support/check.h"

#include "platform/fundal2.h"
#include "platform/velkit.h"

// Builds each composite icon from parts obtained for that call: a public function gets one or two
// level pictures and an overlay and passes them straight to concatena or sobrepone. Those two take
// over the images they receive, destroy them whether or not a result could be made, and return one
// new image or null. Nothing is cached, so a second call builds the icon again.
VK_MODULO("triconos (VORMIKA.DLL)")

VK_ICON(triconos_icono_recurso_estrella, triconos_descriptor_icono_estrella, triconos_estrella)
VK_ICON(triconos_icono_recurso_aspa, triconos_descriptor_icono_aspa, triconos_aspa)
VK_ICON(triconos_icono_recurso_doble_flecha, triconos_descriptor_icono_doble_flecha, triconos_doble_flecha)

namespace {

// Works on copies of the pointers, so the caller's variables keep their values. Entries may be
// null, as both helpers below pass on whatever parts they have.
void destruye(std::initializer_list<Imagen_t*> imagenes)
{
    for (Imagen_t* imagen : imagenes)
        imagen_destruye_opcional(&imagen);
}

/// The three parts side by side; the parts are destroyed.
Imagen_t* concatena(Imagen_t* imagen_izquierda, Imagen_t* imagen_central, Imagen_t* imagen_derecha)
{
    // All three are tested together because the REQUIRE lines return at the first null: with the
    // arrow missing, the two level pictures would otherwise never be destroyed.
    const bool completa = imagen_izquierda != nullptr && imagen_central != nullptr && imagen_derecha != nullptr;
    if (!completa) {
        destruye({imagen_izquierda, imagen_central, imagen_derecha});
        // By now these lines only compare pointers with null, to report the missing part and
        // return.
        REQUIRE_NOT_NULL_OR(imagen_izquierda, nullptr);
        REQUIRE_NOT_NULL_OR(imagen_central, nullptr);
        REQUIRE_NOT_NULL_OR(imagen_derecha, nullptr);
    }
    // Images are joined in pairs, so left and centre make an intermediate image that is destroyed
    // with the parts. If this first join gives null, the second is skipped and the result is null.
    Imagen_t* izquierda_y_centro = imagen_dame_concatenada(imagen_izquierda, imagen_central);
    Imagen_t* imagen =
        izquierda_y_centro != nullptr ? imagen_dame_concatenada(izquierda_y_centro, imagen_derecha) : nullptr;
    destruye({izquierda_y_centro, imagen_izquierda, imagen_central, imagen_derecha});
    return imagen;
}

/// `imagen_sobrepuesta` drawn over `imagen_base`; both are destroyed.
Imagen_t* sobrepone(Imagen_t* imagen_base, Imagen_t* imagen_sobrepuesta)
{
    if (imagen_base == nullptr || imagen_sobrepuesta == nullptr) {
        destruye({imagen_base, imagen_sobrepuesta});
        REQUIRE_NOT_NULL_OR(imagen_base, nullptr);
        REQUIRE_NOT_NULL_OR(imagen_sobrepuesta, nullptr);
    }
    Imagen_t* imagen = imagen_dame_sobrepuesta(imagen_base, imagen_sobrepuesta);
    destruye({imagen_base, imagen_sobrepuesta});
    return imagen;
}

Imagen_t* doble_flecha()
{
    return imagen_nousar_carga_recurso(triconos_icono_recurso_doble_flecha, 0, vk_modulo, "6");
}

Imagen_t* estrella()
{
    return imagen_nousar_carga_recurso(triconos_icono_recurso_estrella, 0, vk_modulo, "4");
}

Imagen_t* aspa()
{
    return imagen_nousar_carga_recurso(triconos_icono_recurso_aspa, 0, vk_modulo, "5");
}

} // namespace

Imagen_t* vk::triconos::triconos_icono_programa_usuario()
{
    return concatena(tricobas_programa(), doble_flecha(), tricobas_usuario());
}

Imagen_t* vk::triconos::triconos_icono_programa_obra()
{
    return concatena(tricobas_programa(), doble_flecha(), tricobas_obra());
}

Imagen_t* vk::triconos::triconos_icono_usuario_obra()
{
    return concatena(tricobas_usuario(), doble_flecha(), tricobas_obra());
}

Imagen_t* vk::triconos::triconos_icono_usuario_con_estrella()
{
    return sobrepone(tricobas_usuario(), estrella());
}

Imagen_t* vk::triconos::triconos_icono_obra_con_estrella()
{
    return sobrepone(tricobas_obra(), estrella());
}

Imagen_t* vk::triconos::triconos_icono_usuario_con_aspa()
{
    return sobrepone(tricobas_usuario(), aspa());
}

Imagen_t* vk::triconos::triconos_icono_obra_con_aspa()
{
    return sobrepone(tricobas_obra(), aspa());
}
