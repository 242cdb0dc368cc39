#pragma once
// ActionButton: one picture button of an action bar: its pictures, which end
// of the bar it is laid out from, its identifier and where it was last drawn.
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/gui/Picture.h"

class ActionButton {
public:
    virtual ~ActionButton() = default;

    // 0: laid out from the bar's left end; otherwise from its right end.
    fw::Integer Align = 0;
    // Width of the normal picture at the last SetPicture.
    fw::Integer pWidth = 0;
    fw::String Identifier;
    // Latched: drawn with the down picture even when not pressed.
    fw::Boolean VALUE = false;

    // Stores the pictures, then takes the width of the normal one (a nil
    // normal picture raises NilObjectException after storing).
    virtual void SetPicture(const fw::Ref<fw::Picture>& normal, const fw::Ref<fw::Picture>& down,
                            const fw::Ref<fw::Picture>& over);
    virtual fw::Ref<fw::Picture> GetPictureNormal() const { return pPictureNormal; }
    virtual fw::Ref<fw::Picture> GetPictureDown() const { return pPictureDown; }
    virtual fw::Ref<fw::Picture> GetPictureOver() const { return pPictureOver; }
    virtual fw::Integer GetWidth() const { return pWidth; }
    virtual fw::Integer Left() const { return pLeft; }
    virtual void Left(fw::Integer left) { pLeft = left; }

protected:
    fw::Ref<fw::Picture> pPictureOver;
    fw::Ref<fw::Picture> pPictureNormal;

private:
    fw::Ref<fw::Picture> pPictureDown;
    fw::Integer pLeft = 0;
};
