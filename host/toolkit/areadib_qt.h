// Drawing areas inside the toolkit. Internal to host/toolkit.
#pragma once

#include "host/toolkit/componente_qt.h"

/// A drawing area: its receivers paint inside its border. The picture set
/// with comp_setIcono is kept for them; the toolkit's own panels may lend it
/// one instead.
class VkAreaDibujo : public Componente_t
{
public:
    VkAreaDibujo(const char* nombre_area, uint32_t ancho, uint32_t alto);

    void muestra_icono() override;
    /// Shows a picture that stays the lender's, in place of its own.
    void presta_imagen(Imagen_t* imagen);
    /// The lent picture, else its own; null when none.
    Imagen_t* imagen() const { return prestada_ != nullptr ? prestada_ : icono; }

private:
    Imagen_t* prestada_ = nullptr;
};

/// 1 for an image area that clears its background (areaimg_crea_con_borrado_de_fondo),
/// whose background colour is set as a drawing area's is.
bool vk_es_area_imagen_con_fondo(const Componente_t* comp);
