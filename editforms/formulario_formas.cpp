// The forms of a fixed number of descriptions, vertical and horizontal.
#include "editforms/formulario_interno.h"

#include "vormika/pnpanel.h"

using namespace vk::edit;

Panel_t* pnpanel_crea_en_vertical_edits_2(const char* nombre, i_edit_t* e1, i_edit_t* e2)
{
    return forma_vertical(nombre, {e1, e2});
}

Panel_t* pnpanel_crea_en_vertical_edits_3(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3)
{
    return forma_vertical(nombre, {e1, e2, e3});
}

Panel_t* pnpanel_crea_en_vertical_edits_4(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4)
{
    return forma_vertical(nombre, {e1, e2, e3, e4});
}

Panel_t* pnpanel_crea_en_vertical_edits_5(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                          i_edit_t* e5)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5});
}

Panel_t* pnpanel_crea_en_vertical_edits_6(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                          i_edit_t* e5, i_edit_t* e6)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6});
}

Panel_t* pnpanel_crea_en_vertical_edits_7(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                          i_edit_t* e5, i_edit_t* e6, i_edit_t* e7)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7});
}

Panel_t* pnpanel_crea_en_vertical_edits_8(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                          i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8});
}

Panel_t* pnpanel_crea_en_vertical_edits_9(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                          i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9});
}

Panel_t* pnpanel_crea_en_vertical_edits_10(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10});
}

Panel_t* pnpanel_crea_en_vertical_edits_11(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11});
}

Panel_t* pnpanel_crea_en_vertical_edits_12(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12});
}

Panel_t* pnpanel_crea_en_vertical_edits_13(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13});
}

Panel_t* pnpanel_crea_en_vertical_edits_14(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14});
}

Panel_t* pnpanel_crea_en_vertical_edits_15(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15});
}

Panel_t* pnpanel_crea_en_vertical_edits_16(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16});
}

Panel_t* pnpanel_crea_en_vertical_edits_17(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17});
}

Panel_t* pnpanel_crea_en_vertical_edits_18(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18)
{
    return forma_vertical(nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18});
}

Panel_t* pnpanel_crea_en_vertical_edits_19(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19)
{
    return forma_vertical(nombre,
                          {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19});
}

Panel_t* pnpanel_crea_en_vertical_edits_20(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                           i_edit_t* e20)
{
    return forma_vertical(nombre,
                          {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19, e20});
}

Panel_t* pnpanel_crea_en_vertical_edits_21(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                           i_edit_t* e20, i_edit_t* e21)
{
    return forma_vertical(
        nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21});
}

Panel_t* pnpanel_crea_en_vertical_edits_22(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                           i_edit_t* e20, i_edit_t* e21, i_edit_t* e22)
{
    return forma_vertical(
        nombre, {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21, e22});
}

Panel_t* pnpanel_crea_en_vertical_edits_23(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                           i_edit_t* e5, i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9,
                                           i_edit_t* e10, i_edit_t* e11, i_edit_t* e12, i_edit_t* e13, i_edit_t* e14,
                                           i_edit_t* e15, i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                           i_edit_t* e20, i_edit_t* e21, i_edit_t* e22, i_edit_t* e23)
{
    return forma_vertical(nombre, {e1,  e2,  e3,  e4,  e5,  e6,  e7,  e8,  e9,  e10, e11, e12,
                                   e13, e14, e15, e16, e17, e18, e19, e20, e21, e22, e23});
}

Panel_t* pnpanel_crea_en_horizontal_edits_2(const char* nombre, i_edit_t* e1, i_edit_t* e2)
{
    return forma_horizontal(nombre, {e1, e2});
}

Panel_t* pnpanel_crea_en_horizontal_edits_3(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3)
{
    return forma_horizontal(nombre, {e1, e2, e3});
}

Panel_t* pnpanel_crea_en_horizontal_edits_4(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4)
{
    return forma_horizontal(nombre, {e1, e2, e3, e4});
}

Panel_t* pnpanel_crea_en_horizontal_edits_5(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                            i_edit_t* e5)
{
    return forma_horizontal(nombre, {e1, e2, e3, e4, e5});
}

Panel_t* pnpanel_crea_en_horizontal_edits_6(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                            i_edit_t* e5, i_edit_t* e6)
{
    return forma_horizontal(nombre, {e1, e2, e3, e4, e5, e6});
}

Panel_t* pnpanel_crea_en_horizontal_edits_7(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4,
                                            i_edit_t* e5, i_edit_t* e6, i_edit_t* e7)
{
    return forma_horizontal(nombre, {e1, e2, e3, e4, e5, e6, e7});
}
