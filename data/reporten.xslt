<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report, English.

  Turns the design engine's result file (quorelresult) into one HTML page. Conventions of the
  result file that this sheet relies on:
  - Unit labels and the water-quality texts hold HTML character references ("m&sup3;/h" once the
    XML is read); they come from the engine's own tables and are copied as HTML source.
  - The designer, project, date and design basis texts are HTML source as well: "<" and ">" of
    the user's text stand as "&lt;" and "&gt;", a line break as "<br />". The "text" template
    turns them back into characters and line breaks, so no user text can become markup.
  - A section whose "shown" attribute is "false" is left out.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="r" select="/quorelresult"/>

  <!-- ===================================================================== page -->
  <xsl:template match="/">
    <html lang="en">
      <head>
        <title>
          <xsl:text>Design report: </xsl:text>
          <xsl:call-template name="text">
            <xsl:with-param name="t" select="$r/projectinfo/@name"/>
            <xsl:with-param name="flat" select="true()"/>
          </xsl:call-template>
        </title>
        <style type="text/css">
          body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 10pt;
                 color: #1a1a1a; background: #ffffff; margin: 16px 24px; }
          h1 { font-size: 17pt; color: #0b4f78; border-bottom: 3px solid #0b4f78; padding-bottom: 4px; }
          h2 { font-size: 12.5pt; color: #0b4f78; border-bottom: 1px solid #9ab8cc; margin-top: 22px;
               padding-bottom: 2px; }
          h3 { font-size: 10.5pt; color: #2b5d7c; margin: 12px 0 4px 0; }
          table { border-collapse: collapse; margin: 4px 0 8px 0; }
          th, td { border: 1px solid #b7c9d6; padding: 3px 8px; text-align: left; vertical-align: top; }
          th { background: #e4eef5; font-weight: bold; }
          td.num { text-align: right; white-space: nowrap; }
          table.pairs th { width: 230px; }
          table.pairs td { min-width: 180px; }
          tr.total td { font-weight: bold; background: #f2f6f9; }
          tr.warning td { background: #fff4e0; }
          tr.nowarning td { color: #2e6b2e; }
          p.note { color: #8a5a00; font-style: italic; margin: 2px 0 8px 0; }
          div.pfd { margin: 8px 0 12px 0; }
          div.pfd img { border: 1px solid #b7c9d6; }
          div.basis { border: 1px solid #b7c9d6; padding: 6px 8px; background: #fafcfd; }
          .unit { color: #4d4d4d; }
        </style>
      </head>
      <body>
        <h1>Ultrafiltration System Design Report</h1>
        <xsl:apply-templates select="$r/projectinfo"/>
        <xsl:call-template name="diagrams"/>
        <xsl:apply-templates select="$r/feedwater[@shown='true']"/>
        <xsl:apply-templates select="$r/productwater[@shown='true']"/>
        <xsl:apply-templates select="$r/systeminfo[@shown='true']"/>
        <xsl:apply-templates select="$r/backwash"/>
        <xsl:apply-templates select="$r/ceb"/>
        <xsl:apply-templates select="$r/cip"/>
        <xsl:apply-templates select="$r/flowtable[@shown='true']"/>
        <xsl:apply-templates select="$r/tanktable[@shown='true']"/>
        <xsl:apply-templates select="$r/valvetable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemicaltable[@shown='true']"/>
        <xsl:apply-templates select="$r/powertable[@shown='true']"/>
        <xsl:apply-templates select="$r/powercosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/totalcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/bwparamtable[@shown='true']"/>
        <xsl:apply-templates select="$r/opctable[@shown='true']"/>
        <xsl:apply-templates select="$r/designwarnings"/>
      </body>
    </html>
  </xsl:template>

  <!-- ===================================================================== helpers -->

  <!-- A text of the user (HTML source with "&lt;", "&gt;" and "<br />") as characters and line
       breaks; with flat, a line break becomes a blank. Long texts are halved at a point where no
       escape sequence is cut, so the recursion stays shallow for any length. -->
  <xsl:template name="text">
    <xsl:param name="t"/>
    <xsl:param name="flat" select="false()"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 64">
        <xsl:variable name="mid" select="floor($n div 2)"/>
        <xsl:variable name="second" select="substring($t, $mid + 1)"/>
        <xsl:variable name="ka" select="string-length(substring-before($second, '&amp;')) + $n * number(not(contains($second, '&amp;')))"/>
        <xsl:variable name="kl" select="string-length(substring-before($second, '&lt;')) + $n * number(not(contains($second, '&lt;')))"/>
        <xsl:variable name="k" select="$ka * number($ka &lt;= $kl) + $kl * number($kl &lt; $ka)"/>
        <!-- Cut before the next escape after the middle; without one, past the longest escape
             that can begin at the middle. -->
        <xsl:variable name="cut" select="$mid + $k * number($k &lt; $n) + 5 * number($k &gt;= $n)"/>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, 1, $cut)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, $cut + 1)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '&amp;') or contains($t, '&lt;')">
        <xsl:variable name="pa" select="string-length(substring-before($t, '&amp;')) + $n * number(not(contains($t, '&amp;')))"/>
        <xsl:variable name="pl" select="string-length(substring-before($t, '&lt;')) + $n * number(not(contains($t, '&lt;')))"/>
        <xsl:choose>
          <xsl:when test="$pa &lt; $pl">
            <xsl:value-of select="substring($t, 1, $pa)"/>
            <xsl:variable name="rest" select="substring($t, $pa + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&amp;lt;')">
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:when test="starts-with($rest, '&amp;gt;')">
                <xsl:text>&gt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&amp;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:value-of select="substring($t, 1, $pl)"/>
            <xsl:variable name="rest" select="substring($t, $pl + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&lt;br /&gt;')">
                <xsl:choose>
                  <xsl:when test="$flat"><xsl:text> </xsl:text></xsl:when>
                  <xsl:otherwise><br/></xsl:otherwise>
                </xsl:choose>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 7)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="$t"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An engine label (unit or water-quality text) with its character references. -->
  <xsl:template name="label">
    <xsl:param name="t"/>
    <xsl:value-of select="$t" disable-output-escaping="yes"/>
  </xsl:template>

  <!-- A number followed by its unit. -->
  <xsl:template name="vu">
    <xsl:param name="v"/>
    <xsl:param name="u"/>
    <xsl:value-of select="$v"/>
    <xsl:if test="string($u) != ''">
      <xsl:text> </xsl:text>
      <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="$u"/></xsl:call-template></span>
    </xsl:if>
  </xsl:template>

  <!-- The value and unit of an element such as <flux value='..' unit='..' />. -->
  <xsl:template match="*" mode="vu">
    <xsl:call-template name="vu">
      <xsl:with-param name="v" select="@value"/>
      <xsl:with-param name="u" select="@unit"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One row of a two-column table. -->
  <xsl:template name="pair">
    <xsl:param name="name"/>
    <xsl:param name="node"/>
    <tr><th><xsl:value-of select="$name"/></th><td><xsl:apply-templates select="$node" mode="vu"/></td></tr>
  </xsl:template>

  <!-- An image path as a URL: the characters that would end the path are escaped. -->
  <xsl:template name="url">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 32">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, 1, floor($n div 2))"/></xsl:call-template>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, floor($n div 2) + 1)"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '%')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '%')"/></xsl:call-template>
        <xsl:text>%25</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '%')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '#')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '#')"/></xsl:call-template>
        <xsl:text>%23</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '#')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '?')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '?')"/></xsl:call-template>
        <xsl:text>%3F</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '?')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="yesno">
    <xsl:param name="b"/>
    <xsl:choose>
      <xsl:when test="$b = 'true'">Yes</xsl:when>
      <xsl:otherwise>No</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ===================================================================== project -->
  <xsl:template match="projectinfo">
    <table class="pairs">
      <tr><th>Project</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@name"/></xsl:call-template></td></tr>
      <tr><th>Designer</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@designer"/></xsl:call-template></td></tr>
      <tr><th>Date</th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@date"/></xsl:call-template></td></tr>
      <xsl:if test="$r/module/@name != ''">
        <tr><th>Membrane module</th><td><xsl:value-of select="$r/module/@name"/></td></tr>
      </xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="diagrams">
    <h2>Process flow diagram</h2>
    <xsl:apply-templates select="$r/pfdimgpath"/>
    <h3>Overview</h3>
    <xsl:apply-templates select="$r/pfd1imgpath"/>
  </xsl:template>

  <xsl:template match="pfdimgpath | pfd1imgpath">
    <div class="pfd">
      <img>
        <xsl:attribute name="src"><xsl:call-template name="url"><xsl:with-param name="t" select="@url"/></xsl:call-template></xsl:attribute>
        <xsl:attribute name="alt">Process flow diagram</xsl:attribute>
      </img>
    </div>
  </xsl:template>

  <!-- ===================================================================== feed and product water -->
  <xsl:template name="waterclass">
    <xsl:param name="c"/>
    <xsl:choose>
      <xsl:when test="$c = 0">Waste water</xsl:when>
      <xsl:when test="$c = 1">Surface water, turbidity of 15 NTU and above</xsl:when>
      <xsl:when test="$c = 2">Surface water, turbidity below 15 NTU</xsl:when>
      <xsl:when test="$c = 3">Sea water</xsl:when>
      <xsl:when test="$c = 4">Pretreated surface water</xsl:when>
      <xsl:when test="$c = 5">Municipal water</xsl:when>
      <xsl:when test="$c = 6">Ground water</xsl:when>
      <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="feedwater">
    <h2>Feed water</h2>
    <table class="pairs">
      <tr><th>Water type</th><td><xsl:call-template name="waterclass"><xsl:with-param name="c" select="@type"/></xsl:call-template></td></tr>
      <tr>
        <th>Minimum temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@minvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>Design temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@avgvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="quality"><xsl:with-param name="name">Turbidity</xsl:with-param><xsl:with-param name="e" select="feedntu"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name">Total organic carbon (TOC)</xsl:with-param><xsl:with-param name="e" select="feedtoc"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name">Suspended solids (TSS)</xsl:with-param><xsl:with-param name="e" select="feedtss"/></xsl:call-template>
    </table>
    <xsl:if test="string(designbasis) != ''">
      <h3>Design basis</h3>
      <div class="basis"><xsl:call-template name="text"><xsl:with-param name="t" select="string(designbasis)"/></xsl:call-template></div>
    </xsl:if>
  </xsl:template>

  <!-- A water-quality class: "0" means the value is not known. -->
  <xsl:template name="quality">
    <xsl:param name="name"/>
    <xsl:param name="e"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td>
        <xsl:choose>
          <xsl:when test="$e/@value = '0'">Not known</xsl:when>
          <xsl:otherwise>
            <xsl:call-template name="label"><xsl:with-param name="t" select="$e/@value"/></xsl:call-template>
            <xsl:text> </xsl:text>
            <span class="unit"><xsl:value-of select="$e/@unit"/></span>
          </xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <xsl:template match="productwater">
    <h2>Product water</h2>
    <table class="pairs">
      <tr>
        <th>Turbidity</th>
        <td>
          <xsl:call-template name="label"><xsl:with-param name="t" select="prodntu/@value"/></xsl:call-template>
          <xsl:text> </xsl:text>
          <span class="unit"><xsl:value-of select="prodntu/@unit"/></span>
        </td>
      </tr>
      <tr><th>Silt density index (SDI)</th><td><xsl:call-template name="label"><xsl:with-param name="t" select="prodsdi/@value"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== system -->
  <xsl:template match="systeminfo">
    <h2>System</h2>
    <table class="pairs">
      <tr>
        <th>Design mode</th>
        <td>
          <xsl:choose>
            <xsl:when test="@bsameflux = 'true'">Constant flux</xsl:when>
            <xsl:otherwise>Constant pressure</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr><th>Large system</th><td><xsl:call-template name="yesno"><xsl:with-param name="b" select="@blargesystem"/></xsl:call-template></td></tr>
      <tr><th>Skids in operation</th><td><xsl:value-of select="$r/skids/@number"/></td></tr>
      <tr><th>Standby skids</th><td><xsl:value-of select="$r/skids/@backupnumber"/></td></tr>
      <tr><th>Modules per skid</th><td><xsl:value-of select="$r/moduleperskid/@number"/></td></tr>
      <tr><th>Modules in operation</th><td><xsl:value-of select="$r/totalmodule/@number"/></td></tr>
      <tr><th>Standby modules</th><td><xsl:value-of select="$r/totalmodule/@backupnumber"/></td></tr>
      <tr>
        <th>Filtration mode</th>
        <td>
          <xsl:choose>
            <xsl:when test="$r/filtratemode/@value = 1">Cross flow</xsl:when>
            <xsl:otherwise>Full flow (dead end)</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>Filtrate flux, design temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuea"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>Filtrate flux, minimum temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuem"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>Filtrate flux during CIP, design temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuea"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>Filtrate flux during CIP, minimum temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuem"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">Recovery</xsl:with-param><xsl:with-param name="node" select="$r/recovery"/></xsl:call-template>
      <tr>
        <th>Initial TMP, design temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuea"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th>Initial TMP, minimum temperature</th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuem"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">Filtrate flow per skid</xsl:with-param><xsl:with-param name="node" select="$r/perskidproductflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Filtrate outlet pressure</xsl:with-param><xsl:with-param name="node" select="$r/productpressure"/></xsl:call-template>
      <tr><th>Chemical storage</th><td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/chemstorage/@days"/><xsl:with-param name="u" select="$r/chemstorage/@unit"/></xsl:call-template></td></tr>
    </table>
    <xsl:apply-templates select="$r/module"/>
    <xsl:apply-templates select="$r/strainer"/>
  </xsl:template>

  <!-- Each dimension in two units on one row. -->
  <xsl:template match="module">
    <h3>Membrane module <xsl:value-of select="@name"/></h3>
    <table class="pairs">
      <tr><th>Membrane area</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="area"/></xsl:call-template></td></tr>
      <tr><th>Length</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="length"/></xsl:call-template></td></tr>
      <tr><th>Volume</th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="cubage"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <xsl:template name="twounits">
    <xsl:param name="e"/>
    <xsl:apply-templates select="$e[1]" mode="vu"/>
    <xsl:if test="$e[2]">
      <xsl:text> (</xsl:text><xsl:apply-templates select="$e[2]" mode="vu"/><xsl:text>)</xsl:text>
    </xsl:if>
  </xsl:template>

  <xsl:template match="strainer">
    <h3>Strainer</h3>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">Recovery</xsl:with-param><xsl:with-param name="node" select="recovery"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Pore size</xsl:with-param><xsl:with-param name="node" select="poresize"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:template match="backwash">
    <h2>Backwash</h2>
    <table class="pairs">
      <tr>
        <th>Backwash water</th>
        <td>
          <xsl:choose>
            <xsl:when test="@watertype = 1">Reverse osmosis concentrate</xsl:when>
            <xsl:when test="@watertype = 2">Reverse osmosis permeate</xsl:when>
            <xsl:otherwise>Ultrafiltration filtrate</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>Forward flush water</th>
        <td>
          <xsl:choose>
            <xsl:when test="@ffwithfiltratewater = 1">Ultrafiltration filtrate</xsl:when>
            <xsl:when test="@ffwithfiltratewater = 2">Water from another source</xsl:when>
            <xsl:otherwise>Feed water</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th>Oxidant dosing</th>
        <td>
          <xsl:choose>
            <xsl:when test="@oxdloc = 'atsource'">At the source</xsl:when>
            <xsl:otherwise>In the backwash water</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">Backwash flux</xsl:with-param><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Air scour flow per module</xsl:with-param><xsl:with-param name="node" select="airflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Forward flush flow per module</xsl:with-param><xsl:with-param name="node" select="ffflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Backwash interval</xsl:with-param><xsl:with-param name="node" select="bwfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Air scour interval</xsl:with-param><xsl:with-param name="node" select="airfreq"/></xsl:call-template>
      <tr><th>Backwash repetitions</th><td><xsl:value-of select="bwrepeatetime/@value"/></td></tr>
      <tr><th>Skids backwashed together</th><td><xsl:value-of select="bwskid/@value"/></td></tr>
    </table>
    <h3>Backwash steps</h3>
    <table>
      <tr>
        <th>Air inlet</th><th>Bleed</th><th>Backwash 1</th><th>Backwash 2</th><th>Forward flush</th><th>Valve action</th>
      </tr>
      <tr>
        <xsl:apply-templates select="duration/@airinlet" mode="duration"/>
        <xsl:apply-templates select="duration/@bleeding" mode="duration"/>
        <xsl:apply-templates select="duration/@bw1" mode="duration"/>
        <xsl:apply-templates select="duration/@bw2" mode="duration"/>
        <xsl:apply-templates select="duration/@ff" mode="duration"/>
        <xsl:apply-templates select="duration/@valveact" mode="duration"/>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="@*" mode="duration">
    <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="."/><xsl:with-param name="u" select="../@unit"/></xsl:call-template></td>
  </xsl:template>

  <xsl:template match="ceb">
    <h2>Chemically enhanced backwash (CEB)</h2>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">CEB flux</xsl:with-param><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Interval of the alkaline CEB</xsl:with-param><xsl:with-param name="node" select="alkfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Interval of the acid CEB</xsl:with-param><xsl:with-param name="node" select="acdfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Dosing time</xsl:with-param><xsl:with-param name="node" select="dosingduration"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Soak time</xsl:with-param><xsl:with-param name="node" select="soakduration"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template match="cip">
    <h2>Clean in place (CIP)</h2>
    <table class="pairs">
      <tr>
        <th>Cleaning chemicals</th>
        <td>
          <xsl:choose>
            <xsl:when test="@acid = 'true' and @alk = 'true'">Acid and alkali</xsl:when>
            <xsl:when test="@acid = 'true'">Acid</xsl:when>
            <xsl:when test="@alk = 'true'">Alkali</xsl:when>
            <xsl:otherwise>None</xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name">CIP interval</xsl:with-param><xsl:with-param name="node" select="cipfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Cleaning flow per module</xsl:with-param><xsl:with-param name="node" select="cleanflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Cleaning time</xsl:with-param><xsl:with-param name="node" select="cleanduration"/></xsl:call-template>
      <tr><th>Uses of one cleaning solution</th><td><xsl:value-of select="reusetime/@value"/></td></tr>
      <tr><th>Skids cleaned together</th><td><xsl:value-of select="cleanskid/@value"/></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== tables -->
  <xsl:template name="flowname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedflow'">Feed flow</xsl:when>
      <xsl:when test="$t = 'feednetflow'">Net feed flow</xsl:when>
      <xsl:when test="$t = 'filtrategrossflow'">Gross filtrate flow</xsl:when>
      <xsl:when test="$t = 'filtratenetflow'">Net filtrate flow</xsl:when>
      <xsl:when test="$t = 'totalwasteflow'">Total waste flow</xsl:when>
      <xsl:when test="$t = 'bwwasteflow'">Backwash waste flow</xsl:when>
      <xsl:when test="$t = 'ffwasteflow'">Forward flush waste flow</xsl:when>
      <xsl:when test="$t = 'cebwasteflow'">CEB waste flow</xsl:when>
      <xsl:when test="$t = 'cipwasteflow'">CIP waste flow</xsl:when>
      <xsl:when test="$t = 'crossflow'">Cross flow</xsl:when>
      <xsl:when test="$t = 'airflow'">Air flow</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="flowtable">
    <h2>Flows</h2>
    <table>
      <tr><th>Stream</th><th>Minimum</th><th>Maximum</th><th>Average</th></tr>
      <xsl:for-each select="flow">
        <tr>
          <td><xsl:call-template name="flowname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@minimum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@maximum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@average"/><xsl:with-param name="u" select="@aunit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="tankname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'oxdtank'">Oxidant tank</xsl:when>
      <xsl:when test="$t = 'cebacdtank'">CEB acid tank</xsl:when>
      <xsl:when test="$t = 'cebalktank'">CEB alkali tank</xsl:when>
      <xsl:when test="$t = 'ceboxdtank'">CEB oxidant tank</xsl:when>
      <xsl:when test="$t = 'ciptank'">CIP tank</xsl:when>
      <xsl:when test="$t = 'ufpermeatetank'">UF filtrate tank</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="tanktable">
    <h2>Tanks</h2>
    <table>
      <tr><th>Tank</th><th>Number</th><th>Volume</th></tr>
      <xsl:for-each select="tank">
        <tr>
          <td><xsl:call-template name="tankname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@cubage"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(tank)"><tr><td colspan="3">No tanks</td></tr></xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="valvename">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedvalve'">Feed valve</xsl:when>
      <xsl:when test="$t = 'permeatevalve'">Filtrate valve</xsl:when>
      <xsl:when test="$t = 'bwvalve'">Backwash inlet valve</xsl:when>
      <xsl:when test="$t = 'bwcontvalve'">Backwash outlet valve</xsl:when>
      <xsl:when test="$t = 'ffvalve'">Forward flush inlet valve</xsl:when>
      <xsl:when test="$t = 'ffcontvalve'">Forward flush outlet valve</xsl:when>
      <xsl:when test="$t = 'airvalve'">Air inlet valve</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="valvetable">
    <h2>Automatic valves</h2>
    <table>
      <tr><th>Valve</th><th>Number</th><th>Class</th><th>Design velocity</th><th>Pipe size</th><th>Nominal size</th></tr>
      <xsl:for-each select="valve">
        <tr>
          <td><xsl:call-template name="valvename"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:value-of select="@class"/></td>
          <td class="num"><xsl:apply-templates select="velocity" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="size[1]" mode="vu"/></td>
          <td class="num">
            <xsl:choose>
              <xsl:when test="string(size[2]/@value) != ''">
                <xsl:value-of select="size[2]/@value"/>
                <xsl:call-template name="label"><xsl:with-param name="t" select="size[2]/@unit"/></xsl:call-template>
              </xsl:when>
              <xsl:otherwise>-</xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="chemicalname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedacid' or $t = 'feedacidcost'">Feed acid</xsl:when>
      <xsl:when test="$t = 'feedcoagulant' or $t = 'feedcoagulantcost'">Feed coagulant</xsl:when>
      <xsl:when test="$t = 'bwoxidant' or $t = 'bwoxidantcost'">Oxidant</xsl:when>
      <xsl:when test="$t = 'cebacid' or $t = 'cebacidcost'">CEB acid</xsl:when>
      <xsl:when test="$t = 'cebalkali' or $t = 'cebalkalicost'">CEB alkali</xsl:when>
      <xsl:when test="$t = 'ceboxidant' or $t = 'ceboxidantcost'">CEB oxidant</xsl:when>
      <xsl:when test="$t = 'cipacid' or $t = 'cipacidcost'">CIP acid</xsl:when>
      <xsl:when test="$t = 'cipalkali' or $t = 'cipalkalicost'">CIP alkali</xsl:when>
      <xsl:when test="$t = 'cipoxidant' or $t = 'cipoxidantcost'">CIP oxidant</xsl:when>
      <xsl:when test="$t = 'total'">Total</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="chemicaltable">
    <h2>Chemicals</h2>
    <table>
      <tr>
        <th>Use</th><th>Product</th><th>Dose</th><th>Unit price</th><th>Concentration</th><th>Density</th>
        <th>Dosing flow</th><th>Consumption</th>
      </tr>
      <xsl:for-each select="chemical[@type != 'total']">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td><xsl:value-of select="@name"/></td>
          <td class="num"><xsl:apply-templates select="dosage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="concentrate" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="density" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="doseflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="chemical[@type = 'total']">
        <tr class="total">
          <td colspan="7">Total consumption</td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="powername">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedpump' or $t = 'feedpumps'">Feed pump</xsl:when>
      <xsl:when test="$t = 'recirclepump' or $t = 'recirclepumps'">Recirculation pump</xsl:when>
      <xsl:when test="$t = 'backwashpump' or $t = 'bwpumps'">Backwash pump</xsl:when>
      <xsl:when test="$t = 'cippump' or $t = 'cippumps'">CIP pump</xsl:when>
      <xsl:when test="$t = 'oxidantpump' or $t = 'coxdpumps'">Oxidant dosing pump</xsl:when>
      <xsl:when test="$t = 'cebacidpump'">CEB acid dosing pump</xsl:when>
      <xsl:when test="$t = 'ceboxidantpump'">CEB oxidant dosing pump</xsl:when>
      <xsl:when test="$t = 'cebalkalipump'">CEB alkali dosing pump</xsl:when>
      <xsl:when test="$t = 'cebdosepumps'">CEB dosing pumps</xsl:when>
      <xsl:when test="$t = 'ciptankheater'">CIP tank heater</xsl:when>
      <xsl:when test="$t = 'compressor'">Air compressor</xsl:when>
      <xsl:when test="$t = 'valveactuators'">Valve actuators</xsl:when>
      <xsl:when test="$t = 'instrumentation'">Instrumentation</xsl:when>
      <xsl:when test="$t = 'total'">Total</xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="powertable">
    <h2>Power</h2>
    <table>
      <tr>
        <th>Consumer</th><th>Pump efficiency</th><th>Motor efficiency</th><th>Maximum head</th><th>Design head</th>
        <th>Flow</th><th>Power</th><th>Running time</th><th>Specific energy</th>
      </tr>
      <xsl:for-each select="power[@type != 'total']">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value1"/></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value2"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@maximum"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@design"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="pumpflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="pumppower" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="active" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="power[@type = 'total']">
        <tr class="total">
          <td colspan="8">Total specific energy</td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- ===================================================================== costs -->
  <xsl:template match="powercosttable">
    <h2>Running cost: energy</h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note">No electricity price was given; the costs use the default price.</p>
    </xsl:if>
    <table>
      <tr><th>Consumer</th><th>Specific energy</th><th>Electricity price</th><th>Cost</th></tr>
      <xsl:for-each select="powercost">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3">Energy cost per day</td><td class="num"><xsl:apply-templates select="totalpowercost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3">Energy cost per volume of filtrate</td><td class="num"><xsl:apply-templates select="unitpowercost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="chemcosttable">
    <h2>Running cost: chemicals</h2>
    <xsl:if test="totalchemicalcost/@knownprice != 'true'">
      <p class="note">Prices marked "not given" were not known; those costs use the default prices.</p>
    </xsl:if>
    <table>
      <tr><th>Chemical</th><th>Unit price</th><th>Consumption</th><th>Cost</th></tr>
      <xsl:for-each select="chemicalcost">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num">
            <xsl:apply-templates select="unitprice" mode="vu"/>
            <xsl:if test="@knownprice != 'true'"> (not given)</xsl:if>
          </td>
          <td class="num"><xsl:apply-templates select="bulkusage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3">Chemical cost per day</td><td class="num"><xsl:apply-templates select="totalchemicalcost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3">Chemical cost per volume of filtrate</td><td class="num"><xsl:apply-templates select="unitchemicalcost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="totalcosttable">
    <h2>Total running cost</h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note">Some prices were not known; the total uses default prices for them.</p>
    </xsl:if>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name">Cost per day</xsl:with-param><xsl:with-param name="node" select="cost"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name">Cost per volume of filtrate</xsl:with-param><xsl:with-param name="node" select="unitcost"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== operation tables -->
  <xsl:template match="bwparamtable">
    <h2>Cleaning intervals</h2>
    <table>
      <tr><th>Operation</th><th>Interval</th><th>Duration</th></tr>
      <tr>
        <td>Backwash</td>
        <td class="num"><xsl:apply-templates select="$r/backwash/bwfreq" mode="vu"/></td>
        <td class="num">
          <xsl:call-template name="vu">
            <xsl:with-param name="v" select="$r/backwash/duration/@bw1 + $r/backwash/duration/@bw2"/>
            <xsl:with-param name="u" select="$r/backwash/duration/@unit"/>
          </xsl:call-template>
        </td>
      </tr>
      <tr>
        <td>Air scour</td>
        <td class="num"><xsl:apply-templates select="$r/backwash/airfreq" mode="vu"/></td>
        <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/backwash/duration/@airinlet"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <td>Alkaline CEB</td>
        <td class="num"><xsl:apply-templates select="$r/ceb/alkfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td>Acid CEB</td>
        <td class="num"><xsl:apply-templates select="$r/ceb/acdfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td>Clean in place</td>
        <td class="num"><xsl:apply-templates select="$r/cip/cipfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/cip/cleanduration" mode="vu"/></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="opctable">
    <h2>Operation sequence of a backwash</h2>
    <xsl:variable name="d" select="$r/backwash/duration"/>
    <table>
      <tr><th>Step</th><th>Operation</th><th>Duration</th></tr>
      <xsl:call-template name="step"><xsl:with-param name="n" select="1"/><xsl:with-param name="name">Valves change over to backwash</xsl:with-param><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="2"/><xsl:with-param name="name">Air scour</xsl:with-param><xsl:with-param name="v" select="$d/@airinlet"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="3"/><xsl:with-param name="name">Bleed</xsl:with-param><xsl:with-param name="v" select="$d/@bleeding"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="4"/><xsl:with-param name="name">Backwash, first step</xsl:with-param><xsl:with-param name="v" select="$d/@bw1"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="5"/><xsl:with-param name="name">Backwash, second step</xsl:with-param><xsl:with-param name="v" select="$d/@bw2"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="6"/><xsl:with-param name="name">Forward flush</xsl:with-param><xsl:with-param name="v" select="$d/@ff"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="7"/><xsl:with-param name="name">Valves change over to filtration</xsl:with-param><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template name="step">
    <xsl:param name="n"/>
    <xsl:param name="name"/>
    <xsl:param name="v"/>
    <tr>
      <td class="num"><xsl:value-of select="$n"/></td>
      <td><xsl:value-of select="$name"/></td>
      <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
    </tr>
  </xsl:template>

  <!-- ===================================================================== warnings -->
  <xsl:template name="warningtext">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$t = 'filtratefluxlow'">The design filtrate flux is below the lowest flux for this application.</xsl:when>
      <xsl:when test="$t = 'filtratefluxhigh'">The design filtrate flux is above the highest flux for this application.</xsl:when>
      <xsl:when test="$t = 'bwfluxlow'">The backwash flux is below the recommended range.</xsl:when>
      <xsl:when test="$t = 'bwfluxhigh'">The backwash flux is above the recommended range.</xsl:when>
      <xsl:when test="$t = 'cebfluxhigh'">The CEB flux is above the highest backwash flux.</xsl:when>
      <xsl:when test="$t = 'gasflowlow'">The air scour flow per module is below the recommended range.</xsl:when>
      <xsl:when test="$t = 'gasflowhigh'">The air scour flow per module is above the recommended range.</xsl:when>
      <xsl:when test="$t = 'ffflowlow'">The forward flush flow per module is below the recommended range.</xsl:when>
      <xsl:when test="$t = 'ffflowhigh'">The forward flush flow per module is above the recommended range.</xsl:when>
      <xsl:when test="$t = 'prodpresslow'">The filtrate outlet pressure is below the allowed range.</xsl:when>
      <xsl:when test="$t = 'prodpresshigh'">The filtrate outlet pressure is above the allowed range.</xsl:when>
      <xsl:when test="$t = 'mintemplow'">The minimum feed temperature is below the operating range of the module.</xsl:when>
      <xsl:when test="$t = 'mintemphigh'">The minimum feed temperature is above the operating range of the module.</xsl:when>
      <xsl:when test="$t = 'dgntemplow'">The design feed temperature is below the operating range of the module.</xsl:when>
      <xsl:when test="$t = 'dgntemphigh'">The design feed temperature is above the operating range of the module.</xsl:when>
      <xsl:when test="$t = 'feedntu'">The feed turbidity is above the highest turbidity for ultrafiltration.</xsl:when>
      <xsl:when test="$t = 'feedtoc'">The feed total organic carbon is above the highest value for ultrafiltration.</xsl:when>
      <xsl:when test="$t = 'feedtss'">The feed suspended solids are above the highest value for ultrafiltration.</xsl:when>
      <xsl:when test="$t = 'bwfreqexceeded'">The backwash interval is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'bw1durexceeded'">The duration of the first backwash step is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'bw2durexceeded'">The duration of the second backwash step is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'gasfreqexceeded'">The air scour interval is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'bleeddurexceeded'">The bleed time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'airinletdurexceeded'">The air inlet time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'ffdurexceeded'">The forward flush time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'valveactdurexceeded'">The valve action time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'cebsoakdurexceeded'">The CEB soak time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'cipfrqexceeded'">The CIP interval is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'cipdurexceeded'">The CIP time is outside the recommended range.</xsl:when>
      <xsl:when test="$t = 'cipflowlow'">The CIP flow per module is below the recommended range.</xsl:when>
      <xsl:when test="$t = 'cipflowhigh'">The CIP flow per module is above the recommended range.</xsl:when>
      <xsl:when test="$t = 'tmphigh'">The initial transmembrane pressure at the design temperature is above the highest pressure.</xsl:when>
      <xsl:when test="$t = 'feedpresshigh'">The design head of the feed pump is above the highest pressure.</xsl:when>
      <xsl:when test="$t = 'bwpresshigh'">The design head of the backwash pump is above the highest pressure.</xsl:when>
      <xsl:when test="$t = 'gaspresshigh'">The design pressure of the air compressor is above the highest pressure.</xsl:when>
      <xsl:when test="$n &gt; 3 and substring($t, $n - 2) = 'low'">
        <xsl:text>The pipe size of the </xsl:text>
        <xsl:call-template name="valvenamelower"><xsl:with-param name="t" select="substring($t, 1, $n - 3)"/></xsl:call-template>
        <xsl:text> is below the smallest size.</xsl:text>
      </xsl:when>
      <xsl:when test="$n &gt; 4 and substring($t, $n - 3) = 'high'">
        <xsl:text>The pipe size of the </xsl:text>
        <xsl:call-template name="valvenamelower"><xsl:with-param name="t" select="substring($t, 1, $n - 4)"/></xsl:call-template>
        <xsl:text> is above the largest size.</xsl:text>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="valvenamelower">
    <xsl:param name="t"/>
    <xsl:variable name="name"><xsl:call-template name="valvename"><xsl:with-param name="t" select="$t"/></xsl:call-template></xsl:variable>
    <xsl:value-of select="concat(translate(substring($name, 1, 1), 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz'), substring($name, 2))"/>
  </xsl:template>

  <xsl:template match="designwarnings">
    <h2>Design warnings</h2>
    <table>
      <tr><th>Warning</th><th>Value</th><th>Lower limit</th><th>Upper limit</th></tr>
      <xsl:for-each select="warning[. != '-None-']">
        <tr class="warning">
          <td><xsl:call-template name="warningtext"><xsl:with-param name="t" select="string(.)"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@normal"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@lowlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@highlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(warning[. != '-None-'])">
        <tr class="nowarning"><td colspan="4">No design warnings: every checked value is within its limits.</td></tr>
      </xsl:if>
    </table>
  </xsl:template>
</xsl:stylesheet>
