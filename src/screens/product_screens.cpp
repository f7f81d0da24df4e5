// The screens' side of the product block: the licence, the logo and the dialog texts it replaces.
#include "screens/product_screens.h"
#include "product/applied_product.h"
#include "screens/license_text.h"

const char* ProductLicenseText() {
  const TDecodedValue& License = AppliedProduct.Values[FieldLicense];
  return License.Present ? License.Bytes.data() : LicenseText;
}

BYTE ProductCharSet() { return AppliedProduct.Values[FieldCodePage].Present ? DEFAULT_CHARSET : ANSI_CHARSET; }

bool HasProductLogo() { return AppliedProduct.Values[FieldLogo].Present; }

// The start-up checked the bytes (LogoProblem); the result is not looked at, like the LOGO resource's load.
HBITMAP ProductLogoBitmap() {
  const std::string_view Dib = AppliedProduct.Values[FieldLogo].Bytes;
  const BITMAPINFO* Info = reinterpret_cast<const BITMAPINFO*>(Dib.data());
  HDC Screen = GetDC(nullptr);
  HBITMAP Bitmap =
      CreateDIBitmap(Screen, &Info->bmiHeader, CBM_INIT, Dib.data() + LogoBitsOffset(Dib), Info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, Screen);
  return Bitmap;
}

// A template holds 16-bit control ids: the window of a static with id -1 has the id 0xFFFF.
void SetProductText(HWND Dialog, int Control, TProductFieldNumber Field) {
  const TDecodedValue& Text = AppliedProduct.Values[Field];
  if (Text.Present) SetDlgItemTextA(Dialog, LOWORD(Control), Text.Bytes.data());
}
