#pragma once
// The two kinds of pictures a Velmora project stores, each with its own largest size: plans
// ("Plans/Plansize") and photos ("Foto/Imagesize").
enum class WOXPictureKind { Plans, Photos };
