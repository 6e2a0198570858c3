// Something that knows how to draw itself: a frame, a button face, a glyph.
#pragma once

namespace Orvalo {

class CSystemPort;

class CGraphic {
public:
    virtual ~CGraphic() = default;
    virtual void Draw(CSystemPort& port) const = 0;
};

} // namespace Orvalo
