// The array form of a value element: every start tag nested at any depth
// inside the array element yields one value, read by a fresh F from that
// tag's attributes (the tag's name is not looked at). A child with children
// of its own gives its value and one more per descendant.
#pragma once

#include "Base/XMLParser.h"
#include "Resources/ResourceFactory.h"

#include <memory>
#include <vector>

namespace Brantle
{
template <typename T, typename F> class ArrayResourceFactory : public ResourceFactory<std::vector<T>>
{
public:
    std::vector<T>* Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        auto values = std::make_unique<std::vector<T>>();
        parser.ForEachNestedStartTag(
            [&](XMLParser::Element& element)
            {
                F factory;
                std::unique_ptr<T> value(factory.Load(element, parser));
                if (value)
                    values->push_back(*value);
            });
        return values.release();
    }
};
} // namespace Brantle
