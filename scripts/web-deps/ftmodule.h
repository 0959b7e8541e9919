/* The FreeType modules the web build keeps: the game's fonts are TrueType with their own hints,
 * drawn anti-aliased. Every other driver, the auto-hinter and the monochrome rasteriser stay
 * out of the wasm. */
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
