// Drawing areas inside the toolkit. Internal to host/toolkit.
#pragma once

#include "host/toolkit/componente_qt.h"

/// A drawing area: its receivers paint inside its border. It keeps one
/// picture for them, owned (comp_setIcono) or lent by the toolkit's own
/// panels.
class VkAreaDibujo : public Componente_t
{
public:
    VkAreaDibujo(const char* nombre_area, uint32_t ancho, uint32_t alto);
    ~VkAreaDibujo() override;
    VkAreaDibujo(const VkAreaDibujo&) = delete;
    VkAreaDibujo& operator=(const VkAreaDibujo&) = delete;

    bool set_icono(Imagen_t* imagen) override;
    Imagen_t* icono() const override { return imagen_; }
    /// Shows a picture that stays the lender's.
    void presta_imagen(Imagen_t* imagen);

private:
    Imagen_t* imagen_ = nullptr;
    bool imagen_propia_ = false;
};
